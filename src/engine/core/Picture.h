#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA8 pixels, rows top to bottom. Its size is known headless too.
struct Picture {
    std::string path;  // resource path it was loaded from, or a name for made pictures
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
