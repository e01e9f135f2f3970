/*
 * Holds a decoded clip in memory and computes its length; SoundRef shares it read-only.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples.
struct SoundClip {
    std::string path;
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    // samples counts all channels: 88200 values at 22050 Hz in stereo last 2.0 seconds.
    double seconds() const {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / (sampleRate * channels) : 0.0;
    }
};

using SoundRef = std::shared_ptr<const SoundClip>;

}  // namespace engine
