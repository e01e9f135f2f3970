#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ObjectTemplate.h"

namespace engine {

// Turns the JSON of a prefab or scene into templates, once per file. Each content error is one log
// line "FILE: MEMBER: what"; the part in error is skipped and the rest of the tree still loads.
class TreeParser {
public:
    // Loads a nested prefab by resource path; none when it is missing (the loader says why).
    using PrefabLoader = std::function<PrefabRef(const std::string& path, std::string& why)>;

    TreeParser(std::string file, PrefabLoader loader,
               const ComponentRegistry& registry = ComponentRegistry::Instance());

    // A prefab file holds one object tree; a scene file {"roots": [tree, ...]}.
    PrefabRef ParsePrefab(const nlohmann::json& document);
    PrefabRef ParseScene(const nlohmann::json& document);

private:
    std::optional<ObjectTemplate> ParseObject(const nlohmann::json& node, const std::string& path);
    std::optional<ObjectTemplate> ParseInstance(const nlohmann::json& node, const std::string& path);
    void ParseCommon(const nlohmann::json& node, const std::string& path, ObjectTemplate& out);
    void ParseTransform(const nlohmann::json& node, const std::string& path, TransformTemplate& out);
    void ParseComponents(const nlohmann::json& node, const std::string& path, ObjectTemplate& out);
    void ParseChildren(const nlohmann::json& node, const std::string& path, ObjectTemplate& out);
    template <class T>
    std::optional<T> ReadMember(const nlohmann::json& node, const char* key, const std::string& path);
    void Report(const std::string& member, const std::string& message) const;

    std::string file_;
    PrefabLoader loader_;
    const ComponentRegistry& registry_;
};

}  // namespace engine
