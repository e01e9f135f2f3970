#pragma once
#include <string>

namespace engine::json {

// The first problem a reader met: where (member path such as "rect.anchorMin[1]") and what.
struct Error {
    std::string path;
    std::string message;

    // "path: message", or the message alone at the top level.
    std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

}  // namespace engine::json
