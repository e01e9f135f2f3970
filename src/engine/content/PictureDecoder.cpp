/*
 * Turns encoded picture bytes into RGBA pixels through stb_image, checking the size in the header
 * first. Decode does the full work, Size answers from the header alone, and FileReload wraps
 * ReadFileText and Decode in a callback that can rebuild the pixels later. Decode and Size return
 * none on failure and write a reason when given an error string.
 */
#include "engine/content/PictureDecoder.h"

#include <climits>
#include <cstdint>
#include <string>

#include <stb_image.h>

#include "engine/content/FileText.h"

namespace engine {

namespace {

// Larger pictures are refused before anything is decoded (4096 x 4096 is 64 MB of pixels).
constexpr size_t kMaxPixels = size_t{1} << 24;

}  // namespace

std::optional<Picture> PictureDecoder::Decode(std::span<const uint8_t> bytes, std::string path, std::string* error) {
    // stb_image takes the length as an int, so a larger buffer can't be passed on.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (error) *error = "no picture data";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // A picture from the network may declare any size: refuse a huge one before its pixels exist.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) &&
        static_cast<int64_t>(width) * height > kMaxPixels) {
        if (error) *error = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return std::nullopt;
    }
    // The final 4 asks for four channels whatever the source has, so channels doesn't describe the
    // buffer: a 2 x 3 picture gives 24 bytes.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "undecodable picture";
        return std::nullopt;
    }
    Picture picture;
    picture.path = std::move(path);
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // stb_image allocated this buffer; assign has already copied it.
    stbi_image_free(pixels);
    return picture;
}

std::optional<std::pair<int, int>> PictureDecoder::Size(std::span<const uint8_t> bytes, std::string* error) {
    int width = 0, height = 0, channels = 0;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX) ||
        stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
        if (error) *error = bytes.empty() ? "no picture data" : "undecodable picture";
        return std::nullopt;
    }
    // The sign tests come before the casts, since a negative size would become huge as size_t.
    // Exactly 4096 x 4096 passes, 4097 x 4096 doesn't.
    if (width <= 0 || height <= 0 || static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxPixels) {
        if (error) *error = "picture too large";
        return std::nullopt;
    }
    return std::pair(width, height);
}

Picture::Reload PictureDecoder::FileReload(std::string file, std::string path) {
    // The callback owns both strings, so it can outlive this call; each run reads the file afresh.
    return [file = std::move(file), path = std::move(path)]() -> std::optional<Picture::Pixels> {
        const std::optional<std::string> data = ReadFileText(file);
        if (!data) return std::nullopt;
        std::optional<Picture> again =
            Decode({reinterpret_cast<const uint8_t*>(data->data()), data->size()}, path, nullptr);
        if (!again) return std::nullopt;
        return std::move(again->rgba);
    };
}

}  // namespace engine
