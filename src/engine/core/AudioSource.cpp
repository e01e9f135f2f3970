/*
 * Forwards a component's playback to the platform's audio output, looked up on each call. Each
 * source takes its own channel number, by which Stop and SetMuted address its clip.
 */
#include "engine/core/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

namespace engine {

namespace {
int NextChannel() {
    static int next = 0;
    return next++;
}
}  // namespace

AudioSource::AudioSource() : channel_(NextChannel()) {}

AudioOutput* AudioSource::Output() {
    Platform* platform = Current<Platform>();
    return platform ? &platform->audio() : nullptr;
}

void AudioSource::Play() {
    AudioOutput* out = Output();
    if (!out || !clip) return;
    out->Play(clip, volume, loop, channel_);
    out->SetMuted(channel_, mute_);
}

void AudioSource::Stop() {
    if (AudioOutput* out = Output()) out->Stop(channel_);
}

void AudioSource::PlayOneShot(const SoundRef& sound, float volumeScale) {
    AudioOutput* out = Output();
    // One-shots play on channel -1, out of reach of this source's SetMuted, so mute is checked
    // before they start.
    if (!out || !sound || mute_) return;
    out->Play(sound, volume * volumeScale, false, -1);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioOutput* out = Output()) out->SetMuted(channel_, mute);
}

}  // namespace engine
