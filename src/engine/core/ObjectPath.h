#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Object;

// One step of an object path: a name and which of the same-named siblings (from 0), or "**".
struct PathSegment {
    std::string_view name;
    size_t index = 0;
    bool anyDepth = false;
};

// Object paths: names separated by "/", "Name#K" for the K-th (from 0) of same-named siblings,
// "**" for any number of levels (the first match in tree order).
class ObjectPath {
public:
    static Object* Find(const std::vector<Object*>& level, std::string_view path);
    // The steps of a path, empty names skipped; they view `path`, which must outlive them.
    static std::vector<PathSegment> Split(std::string_view path);
};

}  // namespace engine
