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

struct TreeTemplate;

// A component as content describes it: its registered type and its JSON, read into a fresh component
// at each instantiation.
struct ComponentTemplate {
    const ComponentType* type = nullptr;
    bool enabled = true;
    nlohmann::json fields;
    std::string memberPath;  // "children[2].components[0]", for messages
};

// Transform members a node sets; a nested prefab instance keeps the prefab's value for the others.
struct TransformTemplate {
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
};

// One object of a parsed content tree, or an instance of another prefab with overrides.
struct ObjectTemplate {
    std::string name;
    std::optional<bool> active;
    TransformTemplate transform;
    std::vector<ComponentTemplate> components;
    std::vector<ObjectTemplate> children;
    // Set for a nested prefab instance: `name` (when hasName), `active` and `transform` override its root.
    std::shared_ptr<const TreeTemplate> prefab;
    bool hasName = false;
};

// A parsed prefab (one root) or scene (its roots), cached by the resources and shared by every
// instantiation.
struct TreeTemplate {
    std::string file;  // "content/UI/MainUI.prefab", for messages
    std::vector<ObjectTemplate> roots;
};

using PrefabRef = std::shared_ptr<const TreeTemplate>;

}  // namespace engine
