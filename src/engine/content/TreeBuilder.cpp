/*
 * Turns one root of a parsed template into live objects. BuildObject recurses through the nodes
 * and notes each attached component in reads_; Build then fills those components and wakes the
 * tree last. The order matters, since a field may refer to an object created later than its own
 * component.
 */
#include "engine/content/TreeBuilder.h"

#include <exception>

#include "engine/content/ContentHook.h"
#include "engine/content/FieldWiring.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Only values that the template gives are set; the others keep what the new object started with.
void ApplyTransform(const TransformTemplate& source, Transform& target) {
    if (source.position) target.SetLocalPosition(*source.position);
    if (source.rotation) target.SetLocalRotation(*source.rotation);
    if (source.scale) target.SetLocalScale(*source.scale);
}

// Stops at the topmost object when there are fewer parents than levelsUp, so the result is never
// null.
const Object* Ancestor(const Object& object, size_t levelsUp) {
    const Object* at = &object;
    for (size_t i = 0; i < levelsUp && at->parent(); ++i) at = at->parent();
    return at;
}

}  // namespace

Object* TreeBuilder::Build(const TreeTemplate& tree, size_t rootIndex, Object* parent) {
    if (rootIndex >= tree.roots.size()) return nullptr;
    reads_.clear();
    Object* root = BuildObject(tree.roots[rootIndex], parent);
    for (const PendingRead& read : reads_) ReadFields(read);
    // The entries point into the template, which need not outlive this call.
    reads_.clear();
    scene_.AwakeTree(*root);
    return root;
}

Object* TreeBuilder::BuildObject(const ObjectTemplate& node, Object* parent) {
    Object* object = scene_.CreateObject(node.name, parent);
    if (node.active) object->SetActive(*node.active);
    ApplyTransform(node.transform, object->transform());
    for (const ComponentTemplate& source : node.components) {
        std::unique_ptr<Component> component = source.type->create();
        // Set before attaching, so the component is already disabled when the tree wakes.
        if (!source.enabled) component->SetEnabled(false);
        Component* attached = object->Attach(std::move(component), /*runAwake=*/false);
        reads_.push_back(PendingRead{attached, &source});
    }
    for (const ObjectTemplate& child : node.children) BuildObject(child, object);
    return object;
}

void TreeBuilder::ReadFields(const PendingRead& read) {
    Object& object = read.component->gameObject();
    // Layers are read in order into the same component, so a later one overwrites the fields it
    // shares with an earlier one: if the first sets a size and the second a colour, both remain.
    for (const std::shared_ptr<const FieldLayer>& shared : read.source->layers) {
        const FieldLayer& layer = *shared;
        // Each layer carries its own distance to the root that its references start from, since
        // layers of one component can come from different files.
        ContentHook hook(resources_, Ancestor(object, layer.rootLevelsUp));
        json::ReadContext ctx(json::ReadMode::Lenient, &hook);
        ctx.SetPathPrefix(layer.memberPath);
        try {
            read.source->type->read(layer.fields, *read.component, ctx);
        } catch (const std::exception& e) {
            (void)ctx.Fail(e.what());
        }
        // Every layer has its own context, so an error is logged with that layer's file and the
        // next layers are still read.
        if (ctx.Failed()) Log::Error(layer.file + ": " + ctx.FirstError().Text());
    }
    // Comes after all the layers, when it is settled which fields the content gave.
    if (read.source->type->wire) {
        FieldWiring wiring(object, *read.source);
        read.source->type->wire(*read.component, wiring);
    }
}

}  // namespace engine
