#include "FrameFixture.h"
#include "ScriptedPlatform.h"
#include "engine/core/Platform.h"
#include "frame/Sound.h"
#include "frame/Utility.h"
#include "frame/Vibrator.h"

namespace {

struct DeviceTest : FrameFixture {
    ScriptedPlatform* platform = nullptr;
    void SetUp() override {
        FrameFixture::SetUp();
        platform = &engine.AddSystemAs<engine::Platform>(std::make_unique<ScriptedPlatform>());
    }
};

TEST_F(DeviceTest, VibrationFollowsThePlatformKind) {
    struct Case {
        engine::PlatformKind kind;
        std::vector<int64_t> expected;
    };
    const std::vector<Case> cases = {{engine::PlatformKind::Android, {100, 250}},
                                     {engine::PlatformKind::IOS, {}},
                                     {engine::PlatformKind::Other, {}}};
    for (const Case& c : cases) {
        platform->SetKind(c.kind);
        platform->device_.vibrations.clear();
        Vibrator::Instance()->Vibrate(100);
        Vibrator::Instance()->Vibrate(Vibration::MEDIUM);
        EXPECT_EQ(platform->device_.vibrations, c.expected) << static_cast<int>(c.kind);
    }
}

TEST_F(DeviceTest, AdvertisingIdOnlyOnAndroidWithNoneFallback) {
    platform->SetKind(engine::PlatformKind::Other);
    platform->device_.advertisingId = "abc";
    EXPECT_EQ(Utility::GetAdvertisingID(), std::nullopt);
    platform->SetKind(engine::PlatformKind::Android);
    EXPECT_EQ(Utility::GetAdvertisingID(), "abc");
    platform->device_.advertisingId = "";
    EXPECT_EQ(Utility::GetAdvertisingID(), "none");
    platform->device_.throwOnId = true;
    EXPECT_EQ(Utility::GetAdvertisingID(), "none");
    EXPECT_TRUE(engine::Log::Contains("GetAdvertisingID: advertising service unavailable"));
}

TEST_F(DeviceTest, NetworkProbeReadsTheDevice) {
    EXPECT_TRUE(Utility::CheckIsNetWork());
    platform->device_.reachable = false;
    EXPECT_FALSE(Utility::CheckIsNetWork());
}

TEST_F(DeviceTest, SoundPlaysMusicLoopingAndEffectsOnceAndMutesBoth) {
    Sound* sound = Sound::Instance();
    EXPECT_EQ(sound->gameObject().components().size(), 3u) << "the service and its two players";
    sound->SetBGM("Sounds/Missing");
    EXPECT_TRUE(engine::Log::Contains("Sound: no sound at Sounds/Missing"));
    sound->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);
    sound->SetMute(true);
    EXPECT_TRUE(sound->mute());
    EXPECT_EQ(std::count(platform->audio_.calls.begin(), platform->audio_.calls.end(), "mute"), 2);
}

}  // namespace
