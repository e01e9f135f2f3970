#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/SoundClip.h"

namespace platform::sdl {

// Mixes playing clips into interleaved signed 16-bit stereo at the device's rate, resampling
// linearly. Channel 0 (music) plays one clip at a time; effect channels overlap up to kMaxVoices.
// Not thread-safe: the owner locks around calls when an audio thread mixes.
class AudioMixer {
public:
    explicit AudioMixer(int deviceRate) : deviceRate_(deviceRate) {}

    static constexpr int kMusicChannel = 0;
    static constexpr size_t kMaxVoices = 24;

    void Play(const engine::SoundRef& clip, float volume, bool loop, int channel);
    void Stop(int channel);
    // A muted channel keeps playing silently, so unmuting resumes where it would be.
    void SetMuted(int channel, bool muted);
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    size_t voiceCount() const { return voices_.size(); }

    // Fills frames stereo frames (2 samples each).
    void Mix(int16_t* out, int frames);

private:
    struct Voice {
        engine::SoundRef clip;
        float volume = 1.0f;
        bool loop = false;
        int channel = 0;
        double position = 0.0;  // in clip frames
    };
    // Adds one voice into the float buffer; false once it has ended.
    bool MixVoice(Voice& voice, float* mix, int frames) const;

    int deviceRate_;
    float master_ = 1.0f;
    std::vector<Voice> voices_;
    std::set<int> muted_;
};

}  // namespace platform::sdl
