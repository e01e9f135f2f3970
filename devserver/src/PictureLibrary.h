#pragma once
// The hippo, avatar and potion pictures served as PNG files (built in from devserver/pictures).
#include <map>
#include <string>
#include <vector>

namespace devserver {

class PictureLibrary {
public:
    static constexpr int kHippoCount = 8;
    static constexpr int kAvatarCount = 8;

    PictureLibrary();

    // None (nullptr) for an unknown file name.
    const std::string* hippoFolderFile(const std::string& name) const;
    const std::string* propsFolderFile(const std::string& name) const;

    static std::string hippoImage(int index) { return "hippo_" + std::to_string(index) + ".png"; }
    static std::string avatarImage(int index) { return "avatar_" + std::to_string(index) + ".png"; }

private:
    std::map<std::string, std::string> hippoFolder_;
    std::map<std::string, std::string> propsFolder_;
};

}  // namespace devserver
