/*
 * Checks which element receives a pointer event and what it hears until the pointer is let go.
 * Each test stacks or spreads elements on the fixture's canvas, feeds it clicks or single pointer
 * events, and compares the shared log, which grows in the order the handlers ran. Pushed events
 * wait until Frame() handles them in sequence, so a test decides whether a press and its release
 * share a frame. The first tests cover who is on top, the later ones how a press stays with its
 * element, and the last two what happens when that element is destroyed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(UiFixture, LaterSiblingIsOnTop) {
    ButtonElement(canvas, "A");
    // Both buttons get the same default place, so the centre of A is also a point of B and only
    // the order of siblings decides.
    Button* b = ButtonElement(canvas, "B");
    Click(Center(*canvas->Find("A")));
    EXPECT_EQ(log, Strings{"B"});

    b->gameObject().SetAsFirstSibling();
    Click(Center(*canvas->Find("A")));
    EXPECT_EQ(log, (Strings{"B", "A"}));
}

TEST_F(UiFixture, ChildrenAreAboveTheirParent) {
    Button* parent = ButtonElement(canvas, "Parent", {0, 0}, {600, 600});
    ButtonElement(&parent->gameObject(), "Child");
    Click(Center(parent->gameObject()));
    EXPECT_EQ(log, Strings{"Child"});
}

TEST_F(UiFixture, SortingOrderBeatsHierarchyOrder) {
    // The first panel is lifted by its own sorting order above the panel after it.
    Object* lifted = Element(canvas, "Lifted", {0, 0}, {1080, 1920});
    // The nested canvas lifts its whole subtree: Low wins although Later is the later sibling and
    // covers the same area.
    auto* own = lifted->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 10;
    ButtonElement(lifted, "Low");
    Object* later = Element(canvas, "Later", {0, 0}, {1080, 1920});
    ButtonElement(later, "High");
    Click(Center(*canvas->Find("Lifted/Low")));
    EXPECT_EQ(log, Strings{"Low"});

    // A sorting order without override is an ordinary element again.
    own->overrideSorting = false;
    Click(Center(*canvas->Find("Lifted/Low")));
    EXPECT_EQ(log, (Strings{"Low", "High"}));
}

TEST_F(UiFixture, RootCanvasesOrderBySortingOrder) {
    ButtonElement(canvas, "First");
    Object* second = engine.scene().CreateObject("Second");
    // Second is created after the fixture's canvas, so creation order alone could put it on top;
    // -1 sends it below.
    second->AddComponent<Canvas>()->sortingOrder = -1;
    ButtonElement(second, "Below");
    Click(Center(*canvas->Find("First")));
    EXPECT_EQ(log, Strings{"First"});
}

TEST_F(UiFixture, TargetsThatTakeNoInputAreSkipped) {
    ButtonElement(canvas, "Under");
    // From here on, four elements are laid over the button, each passed over for a different
    // reason: no raycast target, inactive object, disabled image, and a text whose raycastTarget
    // is left at its default.
    ImageElement(canvas, "Decoration")->GetComponent<Image>()->raycastTarget = false;
    ImageElement(canvas, "Hidden")->SetActive(false);
    Object* off = ImageElement(canvas, "Disabled");
    off->GetComponent<Image>()->SetEnabled(false);
    Object* caption = Element(canvas, "Caption", {0, 0}, {200, 200});
    caption->AddComponent<Text>()->text = "label";
    Click(Center(*canvas->Find("Under")));
    EXPECT_EQ(log, Strings{"Under"});
}

TEST_F(UiFixture, ATargetWithoutHandlerBlocksWhatIsBelow) {
    ButtonElement(canvas, "Under");
    // Being hit depends on raycastTarget and not on the colour, so even a fully transparent image
    // stops the press.
    ImageElement(canvas, "Blocker", {0, 0}, {1080, 1920})->GetComponent<Image>()->color = Color::Clear();
    Click(Center(*canvas->Find("Under")));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiFixture, AHitChildPassesThePressToTheButtonAboveIt) {
    Button* button = ButtonElement(canvas, "Btn");
    Object* label = Element(&button->gameObject(), "Text", {0, 0}, {200, 200});
    // The label is what gets hit, but it handles no presses, so the search goes up through its
    // parents and ends at the button.
    label->AddComponent<Text>()->raycastTarget = true;
    Click(Center(*label));
    EXPECT_EQ(log, Strings{"Btn"});
}

TEST_F(UiFixture, NonInteractableButtonGetsNoClick) {
    Button* button = ButtonElement(canvas, "Btn");
    button->interactable = false;
    Click(Center(button->gameObject()));
    EXPECT_TRUE(log.empty());
    button->interactable = true;
    Click(Center(button->gameObject()));
    EXPECT_EQ(log, Strings{"Btn"});
}

TEST_F(UiFixture, PressOnOneReleaseOnAnotherClicksNeither) {
    Button* a = ButtonElement(canvas, "A", {-300, 0});
    Button* b = ButtonElement(canvas, "B", {300, 0});
    Push(PointerEvent::Type::Press, Center(a->gameObject()));
    // A frame has to pass here, since isPressed() changes only once the press has been handled.
    Frame();
    EXPECT_TRUE(a->isPressed());
    Push(PointerEvent::Type::Move, Center(b->gameObject()));
    Push(PointerEvent::Type::Release, Center(b->gameObject()));
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isPressed());
    EXPECT_FALSE(b->isPressed());
}

TEST_F(UiFixture, PressAndReleaseInOneFrameClick) {
    Button* button = ButtonElement(canvas, "Btn");
    Push(PointerEvent::Type::Press, Center(button->gameObject()));
    Push(PointerEvent::Type::Release, Center(button->gameObject()));
    Frame();
    EXPECT_EQ(log, Strings{"Btn"});
}

TEST_F(UiFixture, PressedElementGetsDragsOneExitAndItsRelease) {
    PointerRecorder* r = RecorderElement(canvas, "R");
    const glm::vec2 c = Center(r->gameObject());
    Push(PointerEvent::Type::Press, c);
    Push(PointerEvent::Type::Move, c + glm::vec2(10, 0));
    Push(PointerEvent::Type::Move, c + glm::vec2(300, 0));  // outside its 200 x 200
    Push(PointerEvent::Type::Move, c + glm::vec2(400, 0));
    Push(PointerEvent::Type::Release, c + glm::vec2(400, 0));
    Frame();
    // The move that leaves the element reports the exit first and then still counts as a drag. The
    // release at 400 is outside, so an up comes without a click.
    EXPECT_EQ(log, (Strings{"R:down", "R:drag", "R:exit", "R:drag", "R:drag", "R:up"}));
    // The delta is measured from the previous event, 400 - 300, and not from the press.
    EXPECT_EQ(r->lastDelta, glm::vec2(100, 0));
}

TEST_F(UiFixture, ComingBackBeforeTheReleaseStillClicks) {
    PointerRecorder* r = RecorderElement(canvas, "R");
    const glm::vec2 c = Center(r->gameObject());
    Push(PointerEvent::Type::Press, c);
    Push(PointerEvent::Type::Move, c + glm::vec2(500, 0));
    Push(PointerEvent::Type::Move, c);
    Push(PointerEvent::Type::Release, c);
    Frame();
    // No second down or enter is logged on the way back; the click depends on where the release
    // happens, and it follows the up.
    EXPECT_EQ(log, (Strings{"R:down", "R:exit", "R:drag", "R:drag", "R:up", "R:click"}));
}

TEST_F(UiFixture, LeavingTheWindowEndsThePressWithoutClick) {
    PointerRecorder* r = RecorderElement(canvas, "R");
    const glm::vec2 c = Center(r->gameObject());
    Push(PointerEvent::Type::Press, c);
    Frame();
    // The exit ends the press with an up of its own, so the release that follows has no press to
    // end and logs nothing.
    Push(PointerEvent::Type::Exit, c);
    Frame();
    Push(PointerEvent::Type::Release, c);
    Frame();
    EXPECT_EQ(log, (Strings{"R:down", "R:exit", "R:up"}));
}

TEST_F(UiFixture, EachPointerKeepsItsOwnPress) {
    Button* a = ButtonElement(canvas, "A", {-300, 0});
    Button* b = ButtonElement(canvas, "B", {300, 0});
    input.Push({PointerEvent::Type::Press, Center(a->gameObject()), 1});
    input.Push({PointerEvent::Type::Press, Center(b->gameObject()), 2});
    input.Push({PointerEvent::Type::Release, Center(b->gameObject()), 2});
    // Pointer 1 pressed A and lets go over B, so it clicks neither. Were presses shared between
    // pointers, B could be clicked twice.
    input.Push({PointerEvent::Type::Release, Center(b->gameObject()), 1});
    Frame();
    EXPECT_EQ(log, Strings{"B"});
}

TEST_F(UiFixture, AClickHandlerMayDestroyItsButton) {
    Button* button = ButtonElement(canvas, "Btn");
    Object* object = &button->gameObject();
    // The object is gone while the click is still being delivered, yet the listener added after
    // this one must run too.
    button->onClick.AddListener([this, object] { engine.scene().DestroyImmediate(object); });
    button->onClick.AddListener([this] { log.push_back("after"); });
    Click(Center(*object));
    EXPECT_EQ(log, (Strings{"Btn", "after"}));
    EXPECT_EQ(canvas->Find("Btn"), nullptr);
}

TEST_F(UiFixture, APressHandlerDestroyedBeforeTheReleaseGetsNothingMore) {
    PointerRecorder* r = RecorderElement(canvas, "R");
    const glm::vec2 c = Center(r->gameObject());
    Push(PointerEvent::Type::Press, c);
    Frame();
    // The router still has this press on record when the next events arrive, and must notice that
    // its element no longer exists.
    engine.scene().DestroyImmediate(&r->gameObject());
    Push(PointerEvent::Type::Move, c + glm::vec2(500, 0));
    Push(PointerEvent::Type::Release, c);
    Frame();
    EXPECT_EQ(log, Strings{"R:down"});
}

}  // namespace
}  // namespace engine::test
