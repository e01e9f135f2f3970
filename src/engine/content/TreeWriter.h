#pragma once
#include <string>

namespace engine {

class Object;

// Writes a live object tree in the content format (the inverse of the tree parser): name, active flag,
// transform, a leading RectTransform as "rect", components with their declared fields, children.
// Object references are written relative to `root`; references outside the tree are written as null.
// Components of unregistered types are left out.
std::string SerializeTree(const Object& root);

}  // namespace engine
