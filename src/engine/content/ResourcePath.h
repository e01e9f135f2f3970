#pragma once
#include <string_view>

namespace engine {

// Resource paths are relative, "/"-separated and stay inside the content root: no absolute path,
// no "." or ".." segment, no empty segment, no backslash, no NUL and no drive colon.
class ResourcePath {
public:
    [[nodiscard]] static bool IsValid(std::string_view path);
};

}  // namespace engine
