#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ObjectTemplate.h"

namespace engine {

// Turns the JSON of a prefab or scene into templates, once per file. Each content error is one log
// line "FILE: MEMBER: what"; the part in error is skipped and the rest of the tree still loads.
//
// An object node has "name", "active", "transform", "rect" (the RectTransform's fields),
// "components" and "children". A node with "prefab": "PATH" is an instance of that prefab, resolved
// here into a copy of the prefab's tree. Its other members override the copy's root: name, active
// flag and transform and rect members replace the prefab's, components and children are added (the
// children after the prefab's own). "set": {"RELATIVE PATH": {...}} overrides descendants found by
// object path ("" or "." is the instance root): the same members as on the root, plus
// "TYPE": {field: value} (or "TYPE#K" for the K-th of that type) merged field by field into that
// component. Object references written anywhere inside an instance node (in "set", in added
// components and children) are relative to the instance root, as the prefab's own references are
// relative to its root. An outer instance's overrides win over the inner ones of the prefab it uses.
class TreeParser {
public:
    // Loads a nested prefab by resource path; none when it is missing (the loader says why).
    using PrefabLoader = std::function<PrefabRef(const std::string& path, std::string& why)>;

    TreeParser(std::string file, PrefabLoader loader,
               const ComponentRegistry& registry = ComponentRegistry::Instance());

    // A prefab file holds one object tree; a scene file {"roots": [tree, ...]}.
    std::shared_ptr<TreeTemplate> ParsePrefab(const nlohmann::json& document);
    std::shared_ptr<TreeTemplate> ParseScene(const nlohmann::json& document);

private:
    // `depth` counts the levels between the node and the root its object references are relative to.
    [[nodiscard]] std::optional<ObjectTemplate> ParseObject(const nlohmann::json& node, const std::string& path,
                                                            size_t depth);
    [[nodiscard]] std::optional<ObjectTemplate> ParseInstance(const nlohmann::json& node, const std::string& path);
    void ApplyMembers(const nlohmann::json& node, const std::string& path, size_t depth, ObjectTemplate& target);
    void ApplySet(const nlohmann::json& set, const std::string& path, const std::string& prefabPath,
                  ObjectTemplate& root);
    void ApplyOverride(const nlohmann::json& entry, const std::string& path, size_t depth, const std::string& label,
                       ObjectTemplate& target);
    void PatchComponent(const std::string& key, const nlohmann::json& fields, const std::string& path, size_t depth,
                        const std::string& label, ObjectTemplate& target);
    void ParseTransform(const nlohmann::json& node, const std::string& path, TransformTemplate& out);
    void ParseRect(const nlohmann::json& rect, const std::string& path, size_t depth, ObjectTemplate& target);
    void ParseComponents(const nlohmann::json& list, const std::string& path, size_t depth, ObjectTemplate& target);
    void ParseChildren(const nlohmann::json& list, const std::string& path, size_t depth, ObjectTemplate& target);
    void CheckFields(const ComponentType& type, const nlohmann::json& fields, const std::string& path,
                     bool declaration) const;
    void CheckMembers(const nlohmann::json& node, const std::string& path, bool instance) const;
    template <class T>
    [[nodiscard]] std::optional<T> ReadMember(const nlohmann::json& node, const char* key, const std::string& path);
    void Report(const std::string& member, const std::string& message) const;

    std::string file_;
    PrefabLoader loader_;
    const ComponentRegistry& registry_;
};

}  // namespace engine
