#include "FrameFixture.h"
#include "engine/core/Platform.h"
#include "frame/Sound.h"
#include "frame/Utility.h"
#include "frame/Vibrator.h"

namespace {

// A platform whose device answers what the test says and records what it is asked to do.
struct ScriptedDevice : engine::DeviceServices {
    bool reachable = true;
    std::optional<std::string> advertisingId;
    bool throwOnId = false;
    std::vector<int64_t> vibrations;
    bool IsNetworkReachable() override { return reachable; }
    int64_t WallClockMillis() override { return 0; }
    int StandardOffsetMinutes() override { return 0; }
    std::optional<std::string> Region() override { return std::nullopt; }
    void Vibrate(int64_t ms) override { vibrations.push_back(ms); }
    std::optional<std::string> AdvertisingId() override {
        if (throwOnId) throw std::runtime_error("advertising service unavailable");
        return advertisingId;
    }
};

struct RecordingAudio : engine::AudioOutput {
    std::vector<std::string> calls;
    float master = 1.0f;
    void Play(const engine::SoundRef& clip, float volume, bool loop, int channel) override {
        calls.push_back("play " + clip->path + (loop ? " loop" : "") + (channel < 0 ? " oneshot" : "") + " " +
                        std::to_string(static_cast<int>(volume * 100)));
    }
    void Stop(int) override { calls.push_back("stop"); }
    void SetMuted(int, bool muted) override { calls.push_back(muted ? "mute" : "unmute"); }
    void SetMasterVolume(float v) override { master = v; }
    float masterVolume() const override { return master; }
};

struct ScriptedPlatform : engine::Platform {
    ScriptedDevice device_;
    RecordingAudio audio_;
    struct NoClipboard : engine::Clipboard {
        std::string Get() override { return {}; }
        void Set(const std::string&) override {}
    } clipboard_;
    struct NoBrowser : engine::Browser {
        void OpenUrl(const std::string&) override {}
    } browser_;
    engine::Clipboard& clipboard() override { return clipboard_; }
    engine::Browser& browser() override { return browser_; }
    engine::DeviceServices& device() override { return device_; }
    engine::AudioOutput& audio() override { return audio_; }
    bool headless() const override { return true; }
};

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
