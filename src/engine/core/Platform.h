#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/SoundClip.h"

namespace engine {

// Which phone platform the game believes it runs on; the desktop and headless builds are Other.
// Tests set it to reach the Android and iOS branches.
enum class PlatformKind { Android, IOS, Other };

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Get() = 0;
    virtual void Set(const std::string& text) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// Device facts the game asks for. Headless, tests and scripts set them; the desktop reads Linux.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    [[nodiscard]] virtual bool IsNetworkReachable() = 0;
    // Milliseconds since 1970-01-01 UTC, including any offset a test or script applied.
    virtual int64_t WallClockMillis() = 0;
    // Standard (no daylight saving) offset of the device's time zone from UTC, in minutes.
    virtual int StandardOffsetMinutes() = 0;
    // Region of the user's locale ("US"), none when unknown.
    [[nodiscard]] virtual std::optional<std::string> Region() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    // What separates the fraction in numbers the device shows and reads ('.' or ','); numbers on
    // screen carry no grouping.
    [[nodiscard]] virtual char DecimalSeparator() { return '.'; }
    // The advertising identifier of the device's ad platform; none where there is no such service.
    [[nodiscard]] virtual std::optional<std::string> AdvertisingId() { return std::nullopt; }
};

// Sound output. Each audio source plays on its own channel; a negative channel is a one-shot that
// overlaps whatever else plays.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const SoundRef& clip, float volume, bool loop, int channel) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetMuted(int channel, bool muted) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
};

// The backend's services, added to the engine as a system so game code finds them through it.
class Platform : public FrameSystem {
public:
    virtual Clipboard& clipboard() = 0;
    virtual Browser& browser() = 0;
    virtual DeviceServices& device() = 0;
    virtual AudioOutput& audio() = 0;
    [[nodiscard]] virtual bool headless() const = 0;

    PlatformKind kind() const { return kind_; }
    void SetKind(PlatformKind kind) { kind_ = kind; }

private:
    PlatformKind kind_ = PlatformKind::Other;
};

}  // namespace engine
