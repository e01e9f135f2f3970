/*
 * Drives a pop-in animation frame by frame: showing an object starts it below its resting scale,
 * and with fade also transparent, and it then grows back to rest. The tests hide a panel halfway
 * and show it again to prove that the resting values survive, check that the colour is untouched
 * without fade, and click a button on a panel that is still growing.
 */
#include "TweenFixture.h"
#include "engine/core/Input.h"
#include "engine/tween/PopIn.h"
#include "engine/tween/TweenPresets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::TweenPresets;

struct PopInTest : TweenFixture {
    // The rest values are neither opaque nor of scale 1, so a pop that ended at such defaults
    // would be noticed.
    static constexpr engine::Color kRestColor{0.2f, 0.4f, 0.6f, 0.9f};
    static constexpr glm::vec3 kRest{2.0f, 2.0f, 2.0f};
    // The added 0.5 rounds to the nearest frame at 60 frames a second, where a bare cast would cut
    // off a part of one.
    static constexpr int kPopFrames = static_cast<int>(TweenPresets::kPopSeconds * 60.0f + 0.5f);

    // A hidden panel with a picture, to be shown.
    engine::PopIn* Panel(engine::Object* parent, bool fade) {
        engine::Object* o = engine.scene().CreateObject("Panel", parent);
        // Hidden before the pop is added, so that the first SetActive(true) in a test is its first
        // showing.
        o->SetActive(false);
        o->transform().SetLocalScale(kRest);
        o->AddComponent<engine::Image>()->color = kRestColor;
        auto* pop = o->AddComponent<engine::PopIn>();
        pop->fade = fade;
        return pop;
    }
};

TEST_F(PopInTest, EveryShowingPopsToTheSameRestEvenAfterAHidingMidway) {
    engine::PopIn* pop = Panel(nullptr, true);
    engine::Object& panel = pop->gameObject();
    auto* image = panel.GetComponent<engine::Image>();
    // The second showing follows an interrupted one; had the midway scale been taken as rest, its
    // starting scale would come out wrong.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        panel.SetActive(true);
        EXPECT_NEAR(panel.transform().localScale().x, kRest.x * TweenPresets::kPopFrom, 1e-5f);
        EXPECT_NEAR(image->color.a, 0.0f, 1e-5f);
        Frames(kPopFrames / 2);
        EXPECT_TRUE(pop->playing());
        panel.SetActive(false);
        EXPECT_EQ(panel.transform().localScale(), kRest);
        EXPECT_EQ(image->color, kRestColor);
    }
    panel.SetActive(true);
    Frames(kPopFrames);
    EXPECT_FALSE(pop->playing());
    EXPECT_NEAR(panel.transform().localScale().y, kRest.y, 1e-5f);
    EXPECT_NEAR(image->color.a, kRestColor.a, 1e-5f);
    panel.SetActive(false);
    EXPECT_NEAR(panel.transform().localScale().y, kRest.y, 1e-5f) << "settled: nothing to put back";
}

TEST_F(PopInTest, WithoutFadeTheColourIsLeftAlone) {
    engine::PopIn* pop = Panel(nullptr, false);
    pop->gameObject().SetActive(true);
    EXPECT_EQ(pop->gameObject().GetComponent<engine::Image>()->color, kRestColor);
    EXPECT_LT(pop->gameObject().transform().localScale().x, kRest.x);
}

TEST_F(PopInTest, APoppingPanelTakesPressesFromItsFirstFrame) {
    auto& input = engine.AddSystem<engine::Input>();
    auto& ui = engine.AddSystem<engine::UiSystem>();
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::PopIn* pop = Panel(canvas, true);
    pop->gameObject().AddComponent<engine::RectTransform>()->sizeDelta = {600, 600};
    engine::Object* buttonObject = engine.scene().CreateObject("Btn", &pop->gameObject());
    buttonObject->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    buttonObject->AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

    pop->gameObject().SetActive(true);
    // Used for both press and release, though the panel goes on popping between them.
    const glm::vec2 at = *engine::ScreenCenter(*buttonObject, ui.viewport(engine));
    input.Push({engine::PointerEvent::Type::Press, at, 0});
    Frames(1);
    input.Push({engine::PointerEvent::Type::Release, at, 0});
    Frames(1);
    // Still playing here, so the click landed during the pop and not after it.
    EXPECT_TRUE(pop->playing());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
