/*
 * Declares the sound service, which MonoSingleton creates on the first Instance() call and keeps
 * across scene loads.
 */
#pragma once
#include <string>

#include "engine/core/AudioSource.h"
#include "frame/MonoSingleton.h"

// Music (loops) and effects (one-shots that overlap) players, and the global listening volume.
class Sound : public MonoSingleton<Sound> {
public:
    ENGINE_COMPONENT(Sound)

    [[nodiscard]] bool mute() const { return _mute; }
    void SetMute(bool mute);
    float volume() const;
    void SetVolume(float volume);

    void PlaySound(const std::string& resourcesPath, float volume);
    void SetBGM(const std::string& bgmResourcesPath);

protected:
    void OnSingletonCreated() override;

private:
    // Both handles are filled in OnSingletonCreated and tested before each use, as a source may be
    // gone.
    engine::Handle<engine::AudioSource> _bgmSource;
    engine::Handle<engine::AudioSource> _soundSource;
    bool _mute = false;
};
