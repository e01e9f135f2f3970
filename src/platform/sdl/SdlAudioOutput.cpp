#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace platform::sdl {

namespace {

// Holds the audio device's lock for a scope; the mixer runs on SDL's audio thread.
class AudioLock {
public:
    explicit AudioLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~AudioLock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// Whether any sound device may exist: ALSA device nodes or a sound server's socket. Without one,
// trying the real drivers only fills stderr with ALSA's complaints.
bool SoundDeviceLikely() {
    if (SDL_getenv("SDL_AUDIODRIVER") != nullptr) return true;  // the user chose
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse/native", ec) || std::filesystem::exists(dir / "pipewire-0", ec);
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    if (SoundDeviceLikely() && Open()) return;
    // No sound card (CI, containers): the dummy driver consumes audio at the real rate, silently.
    engine::Log::Info("audio: no sound device, playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!Open()) engine::Log::Warning(fmt::format("audio: not even the dummy driver opens: {}", SDL_GetError()));
}

bool SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->mixer_.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void SdlAudioOutput::Play(const engine::SoundRef& clip, float volume, bool loop, int channel) {
    AudioLock lock(device_);
    mixer_.Play(clip, volume, loop, channel);
}

void SdlAudioOutput::Stop(int channel) {
    AudioLock lock(device_);
    mixer_.Stop(channel);
}

void SdlAudioOutput::SetMuted(int channel, bool muted) {
    AudioLock lock(device_);
    mixer_.SetMuted(channel, muted);
}

void SdlAudioOutput::SetMasterVolume(float volume) {
    AudioLock lock(device_);
    mixer_.SetMasterVolume(volume);
}

float SdlAudioOutput::masterVolume() const { return mixer_.masterVolume(); }

}  // namespace platform::sdl
