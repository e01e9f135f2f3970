/*
 * Checks a resource path by its text alone, without touching the disk: first the forbidden
 * characters, then each segment between slashes.
 */
#include "engine/content/ResourcePath.h"

namespace engine {

bool ResourcePath::IsValid(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
    // end before it.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash yields one last, empty segment: "Scenes/" has size
    // 7, start becomes 7 after the slash at 6, and the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = slash + 1;
    }
    return true;
}

}  // namespace engine
