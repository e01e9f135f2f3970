#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/SoundClip.h"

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
