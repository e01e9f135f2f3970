#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/SoundClip.h"

namespace engine {

// RIFF/WAVE files with 16-bit PCM samples (plain or extensible format); none for anything else.
class WavDecoder {
public:
    [[nodiscard]] static std::optional<SoundClip> Decode(std::span<const uint8_t> bytes, std::string path,
                                                         std::string* error = nullptr);
};

}  // namespace engine
