/*
 * Tests the look a button takes on while pressed or disabled, and that its authored colour and
 * scale come back afterwards. The fixture makes one button with a colour and scale of its own.
 * Tests queue pointer events or switch interactable, then run frames, because tint and motion are
 * brought up to date frame by frame. The shown colour is a base colour times a tint, so the checks
 * compare products and then look for the untouched base once the tint is gone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine::test {
namespace {

constexpr Color kAuthored{0.4f, 0.8f, 0.2f, 1.0f};
// Not 1, so a button that set its scale to the press factor instead of multiplying by it would be
// caught.
constexpr glm::vec3 kRest{2.0f, 2.0f, 1.0f};

// Multiplies channel by channel, alpha included.
Color Times(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A button with an authored colour on an object that is not at unit scale.
class PressFeedbackTest : public UiFixture {
protected:
    PressFeedbackTest() {
        button = ButtonElement(canvas, "Btn");
        image = button->gameObject().GetComponent<Image>();
        image->color = kAuthored;
        button->transform().SetLocalScale(kRest);
        // Run once with the authored look in place, so each test starts from a button that has
        // already been through a frame.
        Frame();
    }
    glm::vec3 scale() const { return button->transform().localScale(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    Button* button = nullptr;
    Image* image = nullptr;
};

TEST_F(PressFeedbackTest, PressTintsAndSinksAndTheReleaseEasesBackToTheAuthoredLook) {
    const glm::vec2 at = Center(button->gameObject());
    Push(PointerEvent::Type::Press, at);
    Frame();
    EXPECT_EQ(image->color, Times(kAuthored, button->pressedTint)) << "the tint shows on the frame of the press";
    EXPECT_LT(scale().x, kRest.x);
    Frames(3);  // the 0.05 s press motion is over
    EXPECT_EQ(scale(), kRest * Button::kPressScale);
    EXPECT_EQ(scale().z, kRest.z * Button::kPressScale) << "every axis of the object's own scale";

    Push(PointerEvent::Type::Release, at);
    Frame();
    // The colour is back on the very frame of the release, while the scale still needs time.
    EXPECT_EQ(image->color, kAuthored);
    EXPECT_GT(scale().x, kRest.x * Button::kPressScale);
    EXPECT_LT(scale().x, kRest.x) << "eased back, not snapped";
    // Six frames make 0.1 s, so a frame is about 1/60 s. By then the scale has to match exactly,
    // not just nearly.
    Frames(6);  // 0.1 s
    EXPECT_EQ(scale(), kRest);
    EXPECT_EQ(log, (std::vector<std::string>{"Btn"}));
}

TEST_F(PressFeedbackTest, DisabledTintMultipliesTheColourOfTheMomentAndLeavesItAsBase) {
    struct Case {
        const char* name;
        Color setWhileDisabled;  // written by code while the disabled tint shows; white: nothing written
    };
    const Color later{0.9f, 0.3f, 0.3f, 0.5f};
    // White marks the case where nothing is written, so it cannot itself serve as a colour to set.
    const Case cases[] = {{"untouched", Color::White()}, {"recoloured by code", later}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one button, and the second must not start from what the first left
        // behind.
        image->color = kAuthored;
        button->interactable = false;
        Frame();
        EXPECT_EQ(image->color, Times(kAuthored, button->disabledTint));
        const bool recolour = c.setWhileDisabled != Color::White();
        // Written over a colour that is already tinted. The button has to take it as the new base
        // instead of putting the old one back.
        if (recolour) image->color = c.setWhileDisabled;
        // A second disabled frame shows whether the tint builds up: applied to the shown colour
        // again, it would give base * tint * tint.
        Frame();
        const Color base = recolour ? c.setWhileDisabled : kAuthored;
        EXPECT_EQ(image->color, Times(base, button->disabledTint)) << "tinted once, never twice";
        button->interactable = true;
        Frame();
        EXPECT_EQ(image->color, base);
    }
}

TEST_F(PressFeedbackTest, HidingAPressedButtonPutsItsScaleAndColourBack) {
    Push(PointerEvent::Type::Press, Center(button->gameObject()));
    Frames(2);
    button->gameObject().SetActive(false);
    // Checked without running a frame, so switching the object off has to restore the look by
    // itself. A hidden button gets no later chance to ease back.
    EXPECT_EQ(image->color, kAuthored);
    EXPECT_EQ(scale(), kRest);
    EXPECT_FALSE(button->isPressed());
    button->gameObject().SetActive(true);
    // The release belongs to a press that hiding already ended, so it must leave the resting look
    // alone.
    Push(PointerEvent::Type::Release, Center(button->gameObject()));
    Frames(8);
    EXPECT_EQ(image->color, kAuthored);
    EXPECT_EQ(scale(), kRest);
}

TEST_F(PressFeedbackTest, TargetGraphicTakesTheTintInsteadOfTheOwnGraphic) {
    Object* face = ImageElement(&button->gameObject(), "Face");
    Image* faceImage = face->GetComponent<Image>();
    faceImage->color = Color::Red();
    // With a target set, the tint goes to the face alone, and the button's own image stays as
    // authored although the button is disabled.
    button->targetGraphic = faceImage->handleAs<Graphic>();
    button->interactable = false;
    Frame();
    EXPECT_EQ(faceImage->color, Times(Color::Red(), button->disabledTint));
    EXPECT_EQ(image->color, kAuthored);
}

TEST_F(PressFeedbackTest, CopyOfATintedButtonKeepsTheAuthoredColourUnderTheTint) {
    RegisterUiComponents(ComponentRegistry::Instance());
    Resources& resources = Resources::Install(engine, "no-content");
    button->interactable = false;
    Frame();
    // Copied while the disabled tint shows. If the shown colour were taken as the copy's base,
    // enabling the copy would leave it at kAuthored * disabledTint.
    Object* copy = resources.Instantiate(button->gameObject(), canvas);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Button>();
    copied->interactable = true;
    Frame();
    EXPECT_EQ(copy->GetComponent<Image>()->color, kAuthored);
    // The original is still disabled, so enabling the copy must not have touched it.
    EXPECT_EQ(image->color, Times(kAuthored, button->disabledTint));
}

TEST_F(UiFixture, ButtonIsClickingOnlyWhileItsOwnHandlersRun) {
    Button* button = ButtonElement(canvas, "Btn");
    std::vector<bool> seen;
    // Added before the handler that destroys the button, since clicking() has to be read while the
    // button still exists. The click thus ends on a destroyed button, with a single true recorded.
    button->onClick.AddListener([&] { seen.push_back(button->clicking()); });
    button->onClick.AddListener([&] { engine.scene().DestroyImmediate(&button->gameObject()); });
    EXPECT_FALSE(button->clicking());
    Click(Center(button->gameObject()));
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace engine::test
