#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace platform::sdl::test {
namespace {

using engine::Color;

// A red box in a blue sky, a hub label and a half-dark backdrop that freezes what lies behind it,
// and a green panel above the backdrop in the top-left corner.
class BackdropSnapshot : public RenderFixture {
protected:
    BackdropSnapshot() {
        camera = &AddCamera().gameObject();
        auto& settings = AddSettings();
        settings.ambientLight = {1, 1, 1, 1};
        settings.skyTopColor = settings.skyHorizonColor = {0, 0, 1, 1};
        box = &AddBox({0, 1, 0}, {1, 0, 0, 1}).gameObject();
        engine::Object* canvas = AddCanvas("UI", 0);
        label = AddElement(canvas, "Balance", {40, -1700}, {600, 150})->AddComponent<engine::Text>();
        label->text = "ZEP 10";
        label->fontSize = 80;
        backdrop = AddElement(canvas, "Backdrop", {0, 0}, {1080, 1920})->AddComponent<engine::Image>();
        backdrop->color = {0, 0, 0, 0.5f};
        backdrop->freezeBehind = true;
        panel = AddElement(canvas, "Panel", {40, -40}, {400, 400});
        panel->AddComponent<engine::Image>()->sprite = Solid({0, 1, 0, 1});
    }

    // The box's place on screen, and a place of sky below the panel's first place.
    static constexpr int kCx = kScreen.x / 2, kCy = kScreen.y / 2;
    static bool DimRed(Rgba p) { return p.r > 100 && p.r < 160 && p.b < 20; }
    static bool DimSky(Rgba p) { return p.b > 100 && p.b < 160 && p.r < 20 && p.g < 20; }
    static bool Green(Rgba p) { return p.g > 250 && p.r < 5 && p.b < 5; }

    engine::Object* camera = nullptr;
    engine::Object* box = nullptr;
    engine::Text* label = nullptr;
    engine::Image* backdrop = nullptr;
    engine::Object* panel = nullptr;
};

TEST_F(BackdropSnapshot, TheWorldBehindStaysAsLastDrawnWhileWhatIsAboveStaysLive) {
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));  // the same picture twice: kept
    box->transform().SetPosition({1.2f, 1, 0});
    // The panel moves away from the corner it covered when the picture was kept.
    panel->GetComponent<engine::RectTransform>()->anchoredPosition = {600, -40};
    const engine::Picture frame = Capture();
    EXPECT_TRUE(DimRed(At(frame, kCx, kCy))) << "the box stays where it was";
    EXPECT_EQ(Count(frame, 160, 20, 250, 110, Green), 90 * 90) << "the panel above moved";
    EXPECT_EQ(Count(frame, 15, 15, 105, 105, DimSky), 90 * 90) << "where the panel was: the dimmed world, no hole";

    backdrop->color = {0, 0, 0, 0.75f};
    const Rgba darker = At(Capture(), kCx, kCy);
    EXPECT_TRUE(darker.r > 50 && darker.r < 80 && darker.b < 20) << "the backdrop itself is live: " << darker.r;
}

TEST_F(BackdropSnapshot, ATextChangingBehindOrTheBackdropGoingShowsTheWorldAsItIs) {
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    box->transform().SetPosition({1.2f, 1, 0});
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    label->text = "ZEP 12";
    EXPECT_TRUE(DimSky(At(Capture(), kCx, kCy))) << "a new balance under the backdrop redraws all behind it";
    ASSERT_TRUE(DimSky(At(Capture(), kCx, kCy)));  // kept again

    box->transform().SetPosition({0, 1, 0});
    ASSERT_TRUE(DimSky(At(Capture(), kCx, kCy)));
    backdrop->freezeBehind = false;
    const Rgba live = At(Capture(), kCx, kCy);
    EXPECT_TRUE(DimRed(live)) << "without a freezing backdrop every frame is drawn: " << live.r << "," << live.b;
}

TEST_F(BackdropSnapshot, AMovingCameraIsNeverFrozen) {
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    ASSERT_TRUE(DimRed(At(Capture(), kCx, kCy)));
    camera->transform().SetPosition({-50, 1, -5});
    EXPECT_TRUE(DimSky(At(Capture(), kCx, kCy)));
}

}  // namespace
}  // namespace platform::sdl::test
