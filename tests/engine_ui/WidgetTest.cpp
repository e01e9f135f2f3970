/*
 * Tests input fields, selectables and the layout groups. Input field tests set text as a user or
 * as code would and follow it to the shown text, the placeholder and the change handlers. Layout
 * tests place children at a meaningless position and compare the screen rectangles they end up
 * with, worked out by hand from padding, spacing and alignment. No frame is needed before asking
 * for a rectangle, as the request itself brings the layout up to date.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        Object* o = ImageElement(canvas, "Input", {0, 0}, {400, 100});
        // Made before the placeholder: the field is not told which text to use and takes its first
        // child text, which must not be the hint.
        Object* shown = Element(o, "Text", {0, 0}, {400, 100});
        shownText = shown->AddComponent<Text>();
        Object* hint = Element(o, "Placeholder", {0, 0}, {400, 100});
        field = o->AddComponent<InputField>();
        field->placeholder = hint->AddComponent<Text>()->handleAs<Text>();
        field->onValueChanged.AddListener([this](const std::string& t) { log.push_back(t); });
    }
    InputField* field = nullptr;
    Text* shownText = nullptr;
};

TEST_F(InputFieldTest, TypingRunsChangeHandlersAndShowsTheText) {
    // A field without a text component set finds its first child text.
    Object* o = ImageElement(canvas, "Second", {0, 0}, {400, 100});
    Text* child = Element(o, "Text", {0, 0}, {400, 100})->AddComponent<Text>();
    auto* second = o->AddComponent<InputField>();
    EXPECT_TRUE(second->SetTextAsTyped("abc"));
    EXPECT_EQ(child->text, "abc");

    EXPECT_TRUE(field->SetTextAsTyped("hello"));
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(shownText->text, "hello");
    EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
    // True means that the typing was accepted, not that the text changed.
    EXPECT_TRUE(field->SetTextAsTyped("hello"));  // no change, no handler
    EXPECT_TRUE(field->SetTextAsTyped(""));
    EXPECT_TRUE(field->placeholder->gameObject().activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"hello", ""}));
}

TEST_F(InputFieldTest, NonInteractableFieldRefusesTyping) {
    field->interactable = false;
    EXPECT_FALSE(field->SetTextAsTyped("x"));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(log.empty());
    // Being non-interactable stops typing only; code can still set the text, and it shows.
    field->SetTextWithoutNotify("set by code");
    EXPECT_EQ(shownText->text, "set by code");
    EXPECT_TRUE(log.empty());
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->characterLimit = 3;
    // These are seven bytes but four code points. The limit of 3 keeps the first three, 1 + 2 + 3
    // bytes, and drops the "!"; the call still returns true.
    EXPECT_TRUE(field->SetTextAsTyped("h\xC3\xA9\xE2\x82\xAC!"));  // h, e-acute, euro sign, !
    EXPECT_EQ(field->text(), "h\xC3\xA9\xE2\x82\xAC");
}

TEST_F(InputFieldTest, ClickingFocusesAndPressingElsewhereClears) {
    // Spans 400 to 600 above the centre while the field ends at 50, so the second click lands
    // clear of the field.
    ButtonElement(canvas, "Other", {0, 500});
    Click(Center(field->gameObject()));
    EXPECT_EQ(ui.focusedInput(), field);
    Click(Center(*canvas->Find("Other")));
    EXPECT_EQ(ui.focusedInput(), nullptr);
}

TEST_F(UiFixture, SelectableReportsPressAndReleaseWhileInteractable) {
    Object* o = ImageElement(canvas, "Item");
    auto* item = o->AddComponent<Selectable>();
    item->onPointerDown.AddListener([this] { log.push_back("down"); });
    item->onPointerUp.AddListener([this] { log.push_back("up"); });
    Click(Center(*o));
    item->interactable = false;
    // Adds nothing to the log: neither the press nor the release is reported now.
    Click(Center(*o));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

// Screen rectangles of the children of a 600 x 600 group in the middle of the canvas (its top-left
// corner is at screen (240, 660)).
class LayoutTest : public UiFixture {
protected:
    LayoutTest() { group = Element(canvas, "Group", {0, 0}, {600, 600}); }
    // The position is one no layout would give, so a child left unplaced fails the comparison.
    Object* Child(const std::string& name, glm::vec2 size) { return Element(group, name, {999, 999}, size); }
    UiRect RectOf(const std::string& name) { return *ScreenRect(*group->Find(name), ui.viewport(engine)); }
    Object* group = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenFromTheTop) {
    auto* layout = group->AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom: A starts at 240 + 10 across and 660 + 30 down.
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    Child("A", {100, 50});
    Child("Off", {100, 50})->SetActive(false);
    Child("B", {200, 70});
    EXPECT_EQ(RectOf("A"), (UiRect{250, 690, 100, 50}));
    // 690 + 50 + 5 = 745: the inactive child between them takes neither height nor spacing.
    EXPECT_EQ(RectOf("B"), (UiRect{250, 745, 200, 70}));

    layout->childAlignment = TextAnchor::LowerRight;
    // Both children become 570 wide, filling the inner width, so aligning right leaves their x at
    // 250.
    layout->childControlWidth = true;
    // Inner area 570 x 530; the block (50 + 5 + 70) sits at its bottom.
    EXPECT_EQ(RectOf("A"), (UiRect{250, 1095, 570, 50}));
    // The inner area ends at 660 + 600 - 40 = 1220, so the block of 125 starts at 1095 and B 55
    // further down.
    EXPECT_EQ(RectOf("B"), (UiRect{250, 1150, 570, 70}));
}

TEST_F(LayoutTest, HorizontalGroupCentresTheRow) {
    auto* layout = group->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    Child("A", {100, 50});
    Child("B", {80, 100});
    // Row 200 wide in 600: starts 200 in.
    EXPECT_EQ(RectOf("A"), (UiRect{440, 935, 100, 50}));
    // B follows at 440 + 100 + 20. Each child is centred on the middle line at 960 by its own
    // height: 960 - 25 for A and 960 - 50 for B.
    EXPECT_EQ(RectOf("B"), (UiRect{560, 910, 80, 100}));
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
    auto* layout = group->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    layout->padding.left = 5;
    // The size of 1 x 1 must give way to the cell size.
    for (int i = 0; i < 7; ++i) Child("Day" + std::to_string(i), {1, 1});
    layout->constraintCount = 4;
    EXPECT_EQ(RectOf("Day0"), (UiRect{245, 660, 100, 80}));
    // With four columns, index 5 is row 1, column 1: 245 + 110 across and 660 + 100 down.
    EXPECT_EQ(RectOf("Day5"), (UiRect{355, 760, 100, 80}));
    // The added 10 is there because the last cell in a row needs no spacing after it; 5.5 is
    // rounded down.
    layout->constraintCount = 0;  // as many as fit: (595 + 10) / 110 = 5
    EXPECT_EQ(RectOf("Day5"), (UiRect{245, 760, 100, 80}));
    // Takes the full rectangle and subtracts the padding itself.
    EXPECT_EQ(layout->ColumnCount({0, 0, 600, 600}, 7), 5);
}

TEST_F(LayoutTest, ListItemsTakeClicksWhereTheLayoutPutsThem) {
    group->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    // All three are made at the same position, so the clicks can reach different items only once
    // the list is laid out.
    for (int i = 0; i < 3; ++i) ButtonElement(group, "Item" + std::to_string(i), {0, 0}, {600, 100});
    // Never drawn yet: asking for the centre lays the list out first.
    Click(Center(*group->Find("Item2")));
    Click(Center(*group->Find("Item0")));
    EXPECT_EQ(log, (std::vector<std::string>{"Item2", "Item0"}));
}

}  // namespace
}  // namespace engine::test
