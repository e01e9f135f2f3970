#pragma once
#include <cstdint>

#include "engine/core/Platform.h"
#include "platform/sdl/AudioMixer.h"

namespace platform::sdl {

// The engine's sound output on an SDL audio device. Without a sound device it runs on SDL's dummy
// driver, so the game behaves the same, silently.
class SdlAudioOutput : public engine::AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Play(const engine::SoundRef& clip, float volume, bool loop, int channel) override;
    void Stop(int channel) override;
    void SetMuted(int channel, bool muted) override;
    void SetMasterVolume(float volume) override;
    float masterVolume() const override;

    bool open() const { return device_ != 0; }

    static constexpr int kRate = 44100;

private:
    bool Open();
    static void Callback(void* self, uint8_t* stream, int bytes);

    AudioMixer mixer_{kRate};
    uint32_t device_ = 0;
};

}  // namespace platform::sdl
