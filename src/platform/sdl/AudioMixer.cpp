/*
 * Turns a list of playing voices into one stereo buffer per call. Play appends a voice, and each
 * Mix call advances every voice's position, sums them in float and drops those that have ended.
 * Mute and master volume are kept apart from the voices, so a change reaches sounds already
 * playing at the next Mix.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

void AudioMixer::Play(const engine::SoundRef& clip, float volume, bool loop, int channel) {
    // Checked before the music is stopped, so an unusable clip leaves the current music playing.
    if (!clip || clip->sampleRate <= 0 || clip->channels <= 0 || clip->samples.empty()) return;
    if (channel == kMusicChannel) Stop(kMusicChannel);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest effect gives way
    voices_.push_back({clip, std::clamp(volume, 0.0f, 1.0f), loop, channel, 0.0});
}

void AudioMixer::Stop(int channel) {
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == channel; });
}

void AudioMixer::SetMuted(int channel, bool muted) {
    if (muted) muted_.insert(channel);
    else muted_.erase(channel);
}

void AudioMixer::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

bool AudioMixer::MixVoice(Voice& voice, float* mix, int frames) const {
    const engine::SoundClip& clip = *voice.clip;
    const size_t clipFrames = clip.samples.size() / static_cast<size_t>(clip.channels);
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device steps 0.5, so each of its
    // frames spans two outputs.
    const double step = static_cast<double>(clip.sampleRate) / deviceRate_;
    const float gain = muted_.contains(voice.channel) ? 0.0f : voice.volume * master_;
    auto sample = [&](size_t frame, int side) {
        // A mono clip has only index 0, so both sides read it; channels past the second are
        // ignored.
        const int c = std::min(side, clip.channels - 1);
        return static_cast<float>(clip.samples[frame * clip.channels + c]);
    };
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= static_cast<double>(clipFrames)) {
            if (!voice.loop) return false;
            // Keeps the overshoot so the loop stays in time: with 100 frames, position 100.5
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
        }
        const auto f0 = static_cast<size_t>(voice.position);
        // The last frame blends into the first when looping and into itself otherwise, never past
        // the end.
        const size_t f1 = f0 + 1 < clipFrames ? f0 + 1 : (voice.loop ? 0 : f0);
        const auto t = static_cast<float>(voice.position - static_cast<double>(f0));
        for (int side = 0; side < 2; ++side) {
            mix[i * 2 + side] += gain * (sample(f0, side) * (1.0f - t) + sample(f1, side) * t);
        }
        voice.position += step;
    }
    return true;
}

void AudioMixer::Mix(int16_t* out, int frames) {
    std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
    std::erase_if(voices_, [&](Voice& v) { return !MixVoice(v, mix.data(), frames); });
    for (size_t i = 0; i < mix.size(); ++i) {
        // Voices are summed unclipped and limited only here: 30000 + 10000 gives 32767 instead of
        // wrapping round.
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i]), -32768L, 32767L));
    }
}

}  // namespace platform::sdl
