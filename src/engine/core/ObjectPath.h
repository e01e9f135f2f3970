#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Object paths: names separated by "/", "Name#K" for the K-th (from 0) of same-named siblings,
// "**" for any number of levels (the first match in tree order).
class ObjectPath {
public:
    static Object* Find(const std::vector<Object*>& level, std::string_view path);
};

}  // namespace engine
