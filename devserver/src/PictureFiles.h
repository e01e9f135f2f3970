#pragma once
// The picture files the devserver serves, built into it from devserver/pictures (drawn by
// tools/make_hippo_art.py).
#include <cstddef>
#include <span>

namespace devserver {

struct EmbeddedPicture {
    const char* name;  // file name, "hippo_3.png"
    const unsigned char* bytes;
    std::size_t size;
};

std::span<const EmbeddedPicture> embeddedPictures();

}  // namespace devserver
