/*
 * Copies the built-in pictures into two name-to-bytes maps once, at construction. The maps do not
 * change afterwards, so the pointers the lookups return stay valid as long as the library lives.
 */
#include "PictureLibrary.h"

#include "PictureFiles.h"

namespace devserver {

PictureLibrary::PictureLibrary() {
    for (const EmbeddedPicture& picture : embeddedPictures()) {
        // The explicit size keeps zero bytes inside the PNG data, which a C string copy would stop
        // at.
        std::string bytes(reinterpret_cast<const char*>(picture.bytes), picture.size);
        const std::string name = picture.name;
        if (name.starts_with("potion_")) {
            propsFolder_[name] = std::move(bytes);
        } else {
            // Everything without the potion prefix lands here, avatars as well as hippos.
            hippoFolder_[name] = std::move(bytes);
        }
    }
    // Served as a picture but not one: what a client gets from a broken picture store.
    hippoFolder_["not_a_picture.png"] = "<html><body>not a picture</body></html>";
}

const std::string* PictureLibrary::hippoFolderFile(const std::string& name) const {
    const auto it = hippoFolder_.find(name);
    return it == hippoFolder_.end() ? nullptr : &it->second;
}

const std::string* PictureLibrary::propsFolderFile(const std::string& name) const {
    const auto it = propsFolder_.find(name);
    return it == propsFolder_.end() ? nullptr : &it->second;
}

}  // namespace devserver
