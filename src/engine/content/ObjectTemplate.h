#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"

namespace engine {

// Members of a component's JSON that one file wrote: its declaration, or an override from a prefab
// instance that contains it.
struct FieldLayer {
    nlohmann::json fields;
    // Object references in `fields` are relative to the ancestor this many levels above the
    // component's object: the root of the file, or of the instance whose override this is.
    size_t rootLevelsUp = 0;
    std::string file;  // "content/UI/MainUI.prefab", for messages
    std::string memberPath;  // "children[2].components[0]", "children[0].set.Label.Text"
};

// A component as content describes it: its registered type and its JSON, read into a fresh component
// at each instantiation. The layers are read in order, the declaration first and then the overrides
// of the instances around it from the innermost out, so an outer override wins.
struct ComponentTemplate {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // Shared, never changed once parsed: the copy a nested instance makes of a prefab's tree shares
    // the prefab's JSON rather than repeating it (a level holds dozens of copies of its pickups).
    std::vector<std::shared_ptr<const FieldLayer>> layers;
};

// Transform members a node sets; an override keeps the prefab's value for the others.
struct TransformTemplate {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
};

// One object of a parsed content tree. A nested prefab instance is already resolved into a copy of
// the prefab's tree with the instance's overrides applied.
struct ObjectTemplate {
    std::string name;
    std::optional<bool> active;
    TransformTemplate transform;
    std::vector<ComponentTemplate> components;
    std::vector<ObjectTemplate> children;
};

// A parsed prefab (one root) or scene (its roots), cached by the resources and shared by every
// instantiation.
struct TreeTemplate {
    std::string file;  // "content/UI/MainUI.prefab", for messages
    std::string path;  // the resource path it was loaded by ("UI/MainUI"); empty for a tree parsed elsewhere
    std::vector<ObjectTemplate> roots;
};

using PrefabRef = std::shared_ptr<const TreeTemplate>;

}  // namespace engine
