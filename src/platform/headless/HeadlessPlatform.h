#pragma once
#include "engine/core/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryClipboard.h"
#include "platform/headless/RecordingBrowser.h"
#include "platform/headless/SilentAudio.h"

namespace engine {

// The platform services of a headless run, all in memory and all settable.
class HeadlessPlatform : public Platform {
public:
    MemoryClipboard& clipboard() override { return clipboard_; }
    RecordingBrowser& browser() override { return browser_; }
    HeadlessDevice& device() override { return device_; }
    SilentAudio& audio() override { return audio_; }
    [[nodiscard]] bool headless() const override { return true; }

private:
    MemoryClipboard clipboard_;
    RecordingBrowser browser_;
    HeadlessDevice device_;
    SilentAudio audio_;
};

}  // namespace engine
