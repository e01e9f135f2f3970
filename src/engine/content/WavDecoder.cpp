/*
 * Decodes a RIFF/WAVE buffer into a SoundClip. Decode walks the chunks after the 12-byte header,
 * lets ReadFormat fill a Format from "fmt " and returns at the first "data" chunk, so the format
 * has to come earlier; other chunks are skipped by their size. Failures go through Fail, which
 * sets the error text if the caller wants it.
 */
#include "engine/content/WavDecoder.h"

#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 1000000;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
[[nodiscard]] bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    bool seen = false;
};

[[nodiscard]] bool ReadFormat(const uint8_t* body, uint32_t size, Format& format) {
    // The last basic field ends at byte 16. An extensible chunk shorter than 26 bytes keeps its
    // tag, and Decode then answers "not PCM".
    if (size < 16) return false;
    format.tag = U16(body);
    format.channels = U16(body + 2);
    format.sampleRate = U32(body + 4);
    format.bitsPerSample = U16(body + 14);
    // Extensible: the real format is the first two bytes of the sub-format GUID.
    if (format.tag == kFormatExtensible && size >= 26) format.tag = U16(body + 24);
    format.seen = true;
    return true;
}

[[nodiscard]] std::optional<SoundClip> Fail(std::string* error, const char* message) {
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

std::optional<SoundClip> WavDecoder::Decode(std::span<const uint8_t> bytes, std::string path, std::string* error) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) return Fail(error, "not a RIFF/WAVE file");
    Format format;
    size_t at = 12;
    // Room for a chunk header is checked first, so the subtraction for `available` cannot wrap.
    while (at + 8 <= size) {
        const uint8_t* header = data + at;
        const uint32_t declared = U32(header + 4);
        const size_t available = size - at - 8;
        // Streaming writers leave sizes at their maximum: take what the file holds.
        const uint32_t chunkSize = declared > available ? static_cast<uint32_t>(available) : declared;
        const uint8_t* body = header + 8;
        if (Tag(header, "fmt ")) {
            if (!ReadFormat(body, chunkSize, format)) return Fail(error, "short format chunk");
        } else if (Tag(header, "data")) {
            if (!format.seen) return Fail(error, "data before the format chunk");
            if (format.tag != kFormatPcm) return Fail(error, "not PCM");
            if (format.bitsPerSample != 16) return Fail(error, "not 16-bit samples");
            // Zero channels would also make frameBytes zero and the division below undefined.
            if (format.channels == 0 || format.sampleRate == 0 || format.sampleRate > kMaxSampleRate) {
                return Fail(error, "bad channel count or sample rate");
            }
            const size_t frameBytes = 2u * format.channels;
            // Rounds down to whole frames: 10 bytes of stereo give 2 frames of 4 bytes, and the
            // last 2 bytes are ignored.
            const size_t frames = chunkSize / frameBytes;
            SoundClip clip;
            clip.path = std::move(path);
            clip.sampleRate = static_cast<int>(format.sampleRate);
            clip.channels = format.channels;
            clip.samples.resize(frames * format.channels);
            // The cast restores the sign: bytes FF FF read as 65535 and become -1.
            for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<int16_t>(U16(body + i * 2));
            return clip;
        }
        // Chunks are padded to an even length that the size field leaves out: size 5 advances by 8
        // + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1u);
    }
    return Fail(error, "no data chunk");
}

}  // namespace engine
