#pragma once
#include "engine/core/Platform.h"

namespace engine {

// Plays nothing; keeps the master volume so settings screens read back what they set.
class SilentAudio : public AudioOutput {
public:
    void Play(const SoundRef&, float, bool, int) override {}
    void Stop(int) override {}
    void SetMuted(int, bool) override {}
    void SetMasterVolume(float volume) override { volume_ = volume; }
    float masterVolume() const override { return volume_; }

private:
    float volume_ = 1.0f;
};

}  // namespace engine
