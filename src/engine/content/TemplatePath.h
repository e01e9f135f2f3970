#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/ObjectTemplate.h"

namespace engine {

// Object paths in a parsed tree, read as Object::Find reads them ("Label", "Icon/Glow", "Row#2",
// "**/Name"), with "" or "." for the root itself. A node is named by the child indices leading to it,
// which stay valid while children are only added.
class TemplatePath {
public:
    [[nodiscard]] static std::optional<std::vector<size_t>> Find(const ObjectTemplate& root, std::string_view path);
    static ObjectTemplate& At(ObjectTemplate& root, const std::vector<size_t>& indices);
};

}  // namespace engine
