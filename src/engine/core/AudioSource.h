#pragma once
#include "engine/core/Component.h"
#include "engine/core/SoundClip.h"

namespace engine {

class AudioOutput;

// A sound player on an object: one clip that can loop, and one-shots that overlap. Plays through the
// platform's audio output; silent when there is none.
class AudioSource : public Component {
public:
    ENGINE_COMPONENT(AudioSource)
    AudioSource();

    SoundRef clip;
    bool loop = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    void PlayOneShot(const SoundRef& sound, float volumeScale);
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute);
    int channel() const { return channel_; }

protected:
    void OnDisable() override { Stop(); }

private:
    static AudioOutput* Output();
    int channel_;
    bool mute_ = false;
};

}  // namespace engine
