/*
 * Checks the headless backend from the engine's side and from the controls' side. Attach registers
 * the backend's own platform with the engine, after which the engine's systems and the test look
 * at the same clipboard, browser and device. Device state changes through DeviceControls, and
 * clock shifts add up within a limit. A renderer is handed over ahead of time but attached only
 * when a screenshot is first asked for.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Counts into an int of the test, since the backend takes ownership of the renderer.
// WriteScreenshot here succeeds in every case, so a false answer from the backend can come only
// from the failed Attach.
class CountingRenderer : public OffscreenRenderer {
public:
    CountingRenderer(int& attaches, bool works) : attaches_(attaches), works_(works) {}
    bool Attach(Engine&) override {
        ++attaches_;
        return works_;
    }
    bool WriteScreenshot(Engine&, const std::filesystem::path&) override { return true; }

private:
    int& attaches_;
    bool works_;
};

TEST(HeadlessBackend, ServesTheEngineAsItsPlatform) {
    Engine engine;
    HeadlessBackend backend(30, {720, 1280});
    // Input is there before Attach, and afterwards its screen size is the backend's 720 by 1280.
    engine.AddSystem<Input>();
    ASSERT_TRUE(backend.Attach(engine));
    Platform* platform = engine.GetSystem<Platform>();
    // It must be the same object and not a copy: the address opened through the engine's pointer
    // is read back from the backend below.
    ASSERT_EQ(platform, &backend.platform());
    EXPECT_TRUE(platform->headless());
    EXPECT_EQ(engine.GetSystem<Input>()->screenSize(), glm::ivec2(720, 1280));
    EXPECT_DOUBLE_EQ(backend.NextFrameSeconds(), 1.0 / 30.0);

    platform->clipboard().Set("copied ✓");
    EXPECT_EQ(platform->clipboard().Get(), "copied ✓");
    platform->browser().OpenUrl("https://example.invalid/a");
    EXPECT_EQ(backend.platform().browser().openedUrls(), std::vector<std::string>{"https://example.invalid/a"});
    platform->SetKind(PlatformKind::IOS);
    EXPECT_EQ(engine.GetSystem<Platform>()->kind(), PlatformKind::IOS);
}

TEST(HeadlessBackend, DeviceStateIsSetByControls) {
    HeadlessBackend backend;
    DeviceServices& device = backend.platform().device();
    DeviceControls& controls = *backend.deviceControls();
    EXPECT_TRUE(device.IsNetworkReachable());
    controls.SetNetworkReachable(false);
    EXPECT_FALSE(device.IsNetworkReachable());

    const int64_t before = device.WallClockMillis();
    // Going back 25 hours makes before minus shifted about 90,000,000 ms, a positive number.
    ASSERT_TRUE(controls.ShiftWallClock(-25LL * 3600 * 1000));
    const int64_t shifted = device.WallClockMillis();
    // The shift, give or take the real time that passed between the two reads.
    EXPECT_NEAR(static_cast<double>(before - shifted), 25.0 * 3600 * 1000, 1000.0);
}

TEST(HeadlessBackend, TheWallClockMovesAtMostAHundredYearsEitherWay) {
    HeadlessDevice device;
    constexpr int64_t limit = DeviceControls::kMaxWallClockShiftMillis;
    // The shift goes to the limit, back to 0 and on to minus the limit. INT64_MIN would overflow
    // if it were simply added there, so it has to be refused before any sum, and the last check
    // shows that refused shifts change nothing.
    EXPECT_TRUE(device.ShiftWallClock(limit));
    EXPECT_FALSE(device.ShiftWallClock(1));
    EXPECT_TRUE(device.ShiftWallClock(-limit));
    EXPECT_TRUE(device.ShiftWallClock(-limit));
    EXPECT_FALSE(device.ShiftWallClock(-1));
    EXPECT_FALSE(device.ShiftWallClock(INT64_MIN));
    EXPECT_FALSE(device.ShiftWallClock(INT64_MAX));
    EXPECT_EQ(device.clockShiftMillis(), -limit);
}

TEST(HeadlessBackend, ScreenshotsNeedARendererMadeAtTheFirstOne) {
    Engine engine;
    {
        HeadlessBackend bare;
        ASSERT_TRUE(bare.Attach(engine));
        EXPECT_FALSE(bare.WriteScreenshot(engine, "a.png"));
        EXPECT_TRUE(Log::Contains("screenshot a.png: no renderer"));
    }
    for (const bool works : {true, false}) {
        Engine other;
        int attaches = 0;
        HeadlessBackend backend;
        backend.SetRenderer(std::make_unique<CountingRenderer>(attaches, works));
        ASSERT_TRUE(backend.Attach(other));
        other.RunFrame(backend.NextFrameSeconds());
        EXPECT_EQ(attaches, 0);  // no GL context for runs that take no screenshot
        // The first screenshot attaches the renderer and the second uses that result again. With
        // works false both fail and the count still stays at 1, so a failed Attach is not retried.
        EXPECT_EQ(backend.WriteScreenshot(other, "b.png"), works);
        EXPECT_EQ(backend.WriteScreenshot(other, "c.png"), works);
        EXPECT_EQ(attaches, 1);
    }
}

}  // namespace
}  // namespace engine
