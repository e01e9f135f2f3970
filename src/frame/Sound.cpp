/*
 * Plays music and effects through two audio sources that OnSingletonCreated adds to the service's
 * own object. Clips are looked up by resource path on each call. Mute is set on the two sources,
 * while the volume is the platform's master volume.
 */
#include "frame/Sound.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

namespace {
engine::AudioOutput* Output() {
    engine::Platform* platform = engine::Current<engine::Platform>();
    return platform ? &platform->audio() : nullptr;
}

engine::SoundRef Load(const std::string& path) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    engine::SoundRef clip = resources ? resources->LoadSound(path) : nullptr;
    if (!clip) engine::Log::Error("Sound: no sound at " + path);
    return clip;
}
}  // namespace

void Sound::OnSingletonCreated() {
    auto* music = gameObject().AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* effects = gameObject().AddComponent<engine::AudioSource>();
    effects->loop = false;
    _bgmSource = music->handleAs<engine::AudioSource>();
    _soundSource = effects->handleAs<engine::AudioSource>();
}

void Sound::SetMute(bool mute) {
    _mute = mute;
    if (auto* s = _bgmSource.get()) s->SetMute(mute);
    if (auto* s = _soundSource.get()) s->SetMute(mute);
}

// The volume is not stored here: without a platform SetVolume has no effect and this stays at 1.
float Sound::volume() const {
    engine::AudioOutput* out = Output();
    return out ? out->masterVolume() : 1.0f;
}

void Sound::SetVolume(float volume) {
    if (engine::AudioOutput* out = Output()) out->SetMasterVolume(volume);
}

void Sound::PlaySound(const std::string& resourcesPath, float volume) {
    engine::SoundRef clip = Load(resourcesPath);
    if (auto* s = _soundSource.get(); s && clip) s->PlayOneShot(clip, volume);
}

void Sound::SetBGM(const std::string& bgmResourcesPath) {
    engine::SoundRef clip = Load(bgmResourcesPath);
    auto* s = _bgmSource.get();
    // A failed load, already logged by Load, returns before the clip is swapped, so the current
    // music is left as it is.
    if (!s || !clip) return;
    s->clip = clip;
    s->Play();
}
