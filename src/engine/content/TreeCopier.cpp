/*
 * Duplicates a live tree through a flat list of its objects. CopyObjects makes the objects and
 * blank components and records each original with its copy in map_; Copy then fills in the fields,
 * adds the code state and wakes the result. Fields wait for the whole map because a component may
 * refer to one that comes later in the tree.
 */
#include "engine/content/TreeCopier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// The objects of the tree in pre-order with the index of their parent in the list, taken before
// anything is created, so that a copy made inside its own original is not copied again.
struct Node {
    const Object* original;
    size_t parent;
};

// For A with children B and C, and D under B, the list is A, B, D, C with parents 0, 0, 1, 0. The
// root's own 0 is a filler that CopyObjects does not use.
void Collect(const Object& object, size_t parent, std::vector<Node>& out) {
    const size_t self = out.size();
    out.push_back(Node{&object, parent});
    for (size_t i = 0; i < object.childCount(); ++i) {
        const Object* child = object.child(i);
        // A destroyed child is left out with its whole subtree. The root is not tested here;
        // Resources::Instantiate does that beforehand.
        if (!child->destroyed()) Collect(*child, self, out);
    }
}

}  // namespace

Object* TreeCopier::Copy(const Object& original, Object* parent) {
    // State from an earlier Copy is dropped, so one copier can be used again without mixing old
    // pairs into the new map.
    map_ = CopyMap();
    components_.clear();
    skipped_.clear();
    Object* root = CopyObjects(original, parent);
    for (const CopiedComponent& c : components_) c.type->copy(*c.original, *c.copy, map_);
    // A second loop, so that every component has its declared fields before code state is carried
    // over.
    for (const CopiedComponent& c : components_) c.copy->CopyCodeStateFrom(*c.original);
    if (!skipped_.empty()) {
        std::string names;
        for (const std::string& name : skipped_) names += (names.empty() ? "" : ", ") + name;
        Log::Debug("Instantiate: copy of " + original.path() + ": left out unregistered " + names);
    }
    scene_.AwakeTree(*root);
    return root;
}

Object* TreeCopier::CopyObjects(const Object& original, Object* parent) {
    std::vector<Node> nodes;
    Collect(original, 0, nodes);
    std::vector<Object*> copies(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Object& from = *nodes[i].original;
        // Pre-order puts a parent ahead of its children, so copies[parent] is already filled; only
        // the first node takes the parent given by the caller.
        Object* copy = scene_.CreateObject(from.name(), i == 0 ? parent : copies[nodes[i].parent]);
        copy->SetActive(from.activeSelf());
        copy->transform().SetLocalPosition(from.transform().localPosition());
        copy->transform().SetLocalRotation(from.transform().localRotation());
        copy->transform().SetLocalScale(from.transform().localScale());
        map_.Add(from, *copy);
        CopyComponents(from, *copy);
        copies[i] = copy;
    }
    return copies.front();
}

void TreeCopier::CopyComponents(const Object& original, Object& copy) {
    original.ForEachComponent([&](const Component& from) {
        const ComponentType* type = registry_.Find(from.TypeName());
        if (!type) {
            const std::string name(from.TypeName());
            // Each type name is kept once, so ten components of one unregistered type give a
            // single name in the log line.
            if (std::find(skipped_.begin(), skipped_.end(), name) == skipped_.end()) skipped_.push_back(name);
            return;
        }
        std::unique_ptr<Component> made = type->create();
        if (!from.enabled()) made->SetEnabled(false);
        Component* attached = copy.Attach(std::move(made), /*runAwake=*/false);
        // Components are mapped as well as objects, so a field that points at a component of the
        // original tree can be redirected to its copy.
        map_.Add(from, *attached);
        components_.push_back(CopiedComponent{&from, attached, type});
    });
}

}  // namespace engine
