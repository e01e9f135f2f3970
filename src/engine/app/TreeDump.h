#pragma once
#include <string>
#include <vector>

namespace engine {

class Object;
class Scene;

// Readable and JSON forms of an object tree, for the dump commands and for failure reports.
class TreeDump {
public:
    // One line per object, depth first: depth, name, active|inactive, [component types], "text".
    static std::vector<std::string> Lines(const Object& root);
    static std::vector<std::string> Lines(const Scene& scene);
    // {"name":..,"active":..,"components":[..],"text":.. (when it has one),"children":[..]} on one line.
    static std::string Json(const Object& root);
    // {"scene":NAME,"children":[every root]}.
    static std::string Json(const Scene& scene);
};

}  // namespace engine
