#pragma once
#include <vector>

#include "engine/content/ObjectTemplate.h"

namespace engine {

class Object;
class Resources;
class Scene;

// Makes live objects from a template in three passes, so that components see a complete tree: create
// every object and attach every component (not yet awake), read the fields (object references resolve
// against the finished tree), then wake the tree.
class TreeBuilder {
public:
    TreeBuilder(Scene& scene, Resources* resources) : scene_(scene), resources_(resources) {}

    // Builds tree.roots[rootIndex] as the last child of parent (or the last root).
    Object* Build(const TreeTemplate& tree, size_t rootIndex, Object* parent);

private:
    struct PendingRead {
        Component* component;
        const ComponentTemplate* source;
        const Object* treeRoot;
        const TreeTemplate* tree;
    };

    Object* BuildObject(const ObjectTemplate& node, const TreeTemplate& tree, Object* parent, const Object* treeRoot);
    void ReadFields();

    Scene& scene_;
    Resources* resources_;
    std::vector<PendingRead> reads_;
};

}  // namespace engine
