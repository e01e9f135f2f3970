/*
 * Checks the mixer's output sample by sample, using clips of one constant value so that each
 * expected sample is simple arithmetic. Play adds voices, Mix advances them and writes stereo
 * frames, and voiceCount shows which are left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/AudioMixer.h"

using namespace platform::sdl;

namespace {

engine::SoundRef Constant(int16_t value, int frames, int rate = 44100, int channels = 1) {
    auto clip = std::make_shared<engine::SoundClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    // One sample per channel for each frame, so the length in frames does not depend on the
    // channel count.
    clip->samples.assign(static_cast<size_t>(frames) * channels, value);
    return clip;
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
    // Filled with 12345 so that a sample the mixer leaves unwritten shows up. Frame n has its left
    // sample at index 2n.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioMixer, VolumesMultiplyAndEffectsAdd) {
    AudioMixer mixer(44100);
    mixer.Play(Constant(1000, 100), 0.5f, false, 1);
    mixer.Play(Constant(2000, 100), 1.0f, false, 2);
    mixer.SetMasterVolume(0.5f);
    auto out = Mix(mixer, 10);
    EXPECT_EQ(out[0], 1250);  // (1000 * 0.5 + 2000) * 0.5, mono on both sides
    EXPECT_EQ(out[1], 1250);
}

TEST(AudioMixer, ClipEndsLoopsAndStops) {
    AudioMixer mixer(44100);
    mixer.Play(Constant(1000, 4), 1.0f, false, 1);
    auto out = Mix(mixer, 8);
    // Frame 3 is the last of the four-frame clip; frame 5 lies past its end.
    EXPECT_EQ(out[3 * 2], 1000);
    EXPECT_EQ(out[5 * 2], 0);  // silence after the end, not stale samples
    EXPECT_EQ(mixer.voiceCount(), 0u);

    mixer.Play(Constant(1000, 4), 1.0f, true, AudioMixer::kMusicChannel);
    out = Mix(mixer, 8);
    EXPECT_EQ(out[7 * 2], 1000);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.Stop(AudioMixer::kMusicChannel);
    EXPECT_EQ(Mix(mixer, 2)[0], 0);
}

TEST(AudioMixer, MusicReplacesMusicAndMutedChannelsAreSilent) {
    AudioMixer mixer(44100);
    mixer.Play(Constant(1000, 1000), 1.0f, true, AudioMixer::kMusicChannel);
    mixer.Play(Constant(300, 1000), 1.0f, true, AudioMixer::kMusicChannel);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    // Both clips playing together would give 1300.
    EXPECT_EQ(Mix(mixer, 1)[0], 300);
    mixer.SetMuted(AudioMixer::kMusicChannel, true);
    EXPECT_EQ(Mix(mixer, 1)[0], 0);
    mixer.SetMuted(AudioMixer::kMusicChannel, false);
    EXPECT_EQ(Mix(mixer, 1)[0], 300);
}

TEST(AudioMixer, ResamplesToTheDeviceRateAndClipsLoudMixes) {
    AudioMixer mixer(44100);
    mixer.Play(Constant(30000, 22050, 22050, 2), 1.0f, false, 1);  // one second at half the rate
    mixer.Play(Constant(30000, 22050, 22050, 2), 1.0f, false, 2);
    // 22050 frames at half the device rate fill 44100 output frames, so two remain after this call
    // and the next four run past the end. The two voices sum to 60000, which is held at the 16-bit
    // maximum of 32767.
    auto out = Mix(mixer, 44100 - 2);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(mixer.voiceCount(), 2u);  // still playing: it lasts one second at any rate
    Mix(mixer, 4);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, EmptyOrMissingClipPlaysNothing) {
    AudioMixer mixer(44100);
    mixer.Play(nullptr, 1.0f, false, 1);
    mixer.Play(std::make_shared<engine::SoundClip>(), 1.0f, false, 1);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}
