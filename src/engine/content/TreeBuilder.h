#pragma once
#include <vector>

#include "engine/content/ObjectTemplate.h"

namespace engine {

class Object;
class Resources;
class Scene;

// Makes live objects from a template in three passes, so that components see a complete tree: create
// every object and attach every component (not yet awake), read the fields (object references resolve
// against the finished tree) and bind the references left unset to descendants by name, then wake the
// tree.
class TreeBuilder {
public:
    TreeBuilder(Scene& scene, Resources* resources) : scene_(scene), resources_(resources) {}

    // Builds tree.roots[rootIndex] as the last child of parent (or the last root).
    Object* Build(const TreeTemplate& tree, size_t rootIndex, Object* parent);

private:
    struct PendingRead {
        Component* component;
        const ComponentTemplate* source;
    };

    Object* BuildObject(const ObjectTemplate& node, Object* parent);
    void ReadFields(const PendingRead& read);

    Scene& scene_;
    Resources* resources_;
    std::vector<PendingRead> reads_;
};

}  // namespace engine
