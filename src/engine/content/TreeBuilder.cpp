#include "engine/content/TreeBuilder.h"

#include <exception>

#include "engine/content/ContentHook.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

void ApplyTransform(const TransformTemplate& source, Transform& target) {
    if (source.position) target.SetLocalPosition(*source.position);
    if (source.rotation) target.SetLocalRotation(*source.rotation);
    if (source.scale) target.SetLocalScale(*source.scale);
}

}  // namespace

Object* TreeBuilder::Build(const TreeTemplate& tree, size_t rootIndex, Object* parent) {
    if (rootIndex >= tree.roots.size()) return nullptr;
    reads_.clear();
    Object* root = BuildObject(tree.roots[rootIndex], tree, parent, nullptr);
    ReadFields();
    scene_.AwakeTree(*root);
    return root;
}

Object* TreeBuilder::BuildObject(const ObjectTemplate& node, const TreeTemplate& tree, Object* parent,
                                 const Object* treeRoot) {
    if (node.prefab) {
        // A nested instance is a tree of its own: its references are relative to its root.
        Object* object = BuildObject(node.prefab->roots.front(), *node.prefab, parent, nullptr);
        if (node.hasName) object->SetName(node.name);
        ApplyTransform(node.transform, object->transform());
        if (node.active) object->SetActive(*node.active);
        return object;
    }
    Object* object = scene_.CreateObject(node.name, parent);
    const Object* root = treeRoot ? treeRoot : object;
    if (node.active) object->SetActive(*node.active);
    ApplyTransform(node.transform, object->transform());
    for (const ComponentTemplate& source : node.components) {
        std::unique_ptr<Component> component = source.type->create();
        if (!source.enabled) component->SetEnabled(false);
        Component* attached = object->Attach(std::move(component), /*runAwake=*/false);
        reads_.push_back(PendingRead{attached, &source, root, &tree});
    }
    for (const ObjectTemplate& child : node.children) BuildObject(child, tree, object, root);
    return object;
}

void TreeBuilder::ReadFields() {
    for (const PendingRead& read : reads_) {
        ContentHook hook(resources_, read.treeRoot);
        json::ReadContext ctx(json::ReadMode::Lenient, &hook);
        ctx.SetPathPrefix(read.source->memberPath);
        try {
            read.source->type->read(read.source->fields, *read.component, ctx);
        } catch (const std::exception& e) {
            ctx.Fail(e.what());
        }
        if (ctx.Failed()) Log::Error(read.tree->file + ": " + ctx.FirstError().Text());
    }
    reads_.clear();
}

}  // namespace engine
