/*
 * Bundles the desktop services into one object that owns them by value, so the references it
 * returns last as long as it does.
 */
#pragma once
#include "engine/core/Platform.h"
#include "platform/sdl/DesktopDeviceServices.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlClipboard.h"

namespace platform::sdl {

// The desktop's platform services: SDL clipboard, browser and audio, Linux device facts.
class SdlPlatform : public engine::Platform {
public:
    engine::Clipboard& clipboard() override { return clipboard_; }
    engine::Browser& browser() override { return browser_; }
    engine::DeviceServices& device() override { return device_; }
    engine::AudioOutput& audio() override { return audio_; }
    [[nodiscard]] bool headless() const override { return false; }

private:
    SdlClipboard clipboard_;
    SdlBrowser browser_;
    DesktopDeviceServices device_;
    // Its constructor opens the audio device, so creating the platform already starts sound
    // output, before any engine is attached.
    SdlAudioOutput audio_;
};

}  // namespace platform::sdl
