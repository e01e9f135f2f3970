#include "engine/content/TreeParser.h"

#include "engine/content/ContentCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr std::string_view kRectTypeName = "RectTransform";

std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::string_view key, size_t index) {
    return Member(path, key) + "[" + std::to_string(index) + "]";
}

}  // namespace

TreeParser::TreeParser(std::string file, PrefabLoader loader, const ComponentRegistry& registry)
    : file_(std::move(file)), loader_(std::move(loader)), registry_(registry) {}

void TreeParser::Report(const std::string& member, const std::string& message) const {
    Log::Error(member.empty() ? file_ + ": " + message : file_ + ": " + member + ": " + message);
}

template <class T>
std::optional<T> TreeParser::ReadMember(const nlohmann::json& node, const char* key, const std::string& path) {
    const auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    json::ReadContext ctx(json::ReadMode::Lenient);
    ctx.SetPathPrefix(Member(path, key));
    T value{};
    if (!json::Codec<T>::Read(*it, value, ctx)) {
        Report(ctx.FirstError().path, ctx.FirstError().message);
        return std::nullopt;
    }
    return value;
}

PrefabRef TreeParser::ParsePrefab(const nlohmann::json& document) {
    if (!document.is_object()) {
        Report("", "expected an object tree");
        return nullptr;
    }
    std::optional<ObjectTemplate> root = ParseObject(document, "");
    if (!root) return nullptr;
    auto tree = std::make_shared<TreeTemplate>();
    tree->file = file_;
    tree->roots.push_back(std::move(*root));
    return tree;
}

PrefabRef TreeParser::ParseScene(const nlohmann::json& document) {
    const auto roots = document.is_object() ? document.find("roots") : document.end();
    if (!document.is_object() || roots == document.end() || !roots->is_array()) {
        Report("roots", "expected an array of object trees");
        return nullptr;
    }
    auto tree = std::make_shared<TreeTemplate>();
    tree->file = file_;
    for (size_t i = 0; i < roots->size(); ++i) {
        if (auto root = ParseObject((*roots)[i], Index("", "roots", i))) tree->roots.push_back(std::move(*root));
    }
    return tree;
}

std::optional<ObjectTemplate> TreeParser::ParseObject(const nlohmann::json& node, const std::string& path) {
    if (!node.is_object()) {
        Report(path, "expected an object");
        return std::nullopt;
    }
    if (node.contains("prefab")) return ParseInstance(node, path);
    ObjectTemplate out;
    ParseCommon(node, path, out);
    ParseComponents(node, path, out);
    ParseChildren(node, path, out);
    return out;
}

std::optional<ObjectTemplate> TreeParser::ParseInstance(const nlohmann::json& node, const std::string& path) {
    const std::string member = Member(path, "prefab");
    const nlohmann::json& ref = node["prefab"];
    if (!ref.is_string()) {
        Report(member, "expected a string");
        return std::nullopt;
    }
    const std::string& prefabPath = ref.get_ref<const std::string&>();
    std::string why;
    PrefabRef prefab = loader_ ? loader_(prefabPath, why) : nullptr;
    if (!prefab) {
        Report(member, why.empty() ? "missing prefab \"" + prefabPath + "\"" : why);
        return std::nullopt;
    }
    for (const char* key : {"components", "children", "rect"}) {
        if (node.contains(key)) Report(Member(path, key), "ignored on a prefab instance");
    }
    ObjectTemplate out;
    out.prefab = std::move(prefab);
    ParseCommon(node, path, out);
    out.hasName = node.contains("name");
    return out;
}

void TreeParser::ParseCommon(const nlohmann::json& node, const std::string& path, ObjectTemplate& out) {
    if (auto name = ReadMember<std::string>(node, "name", path)) out.name = std::move(*name);
    out.active = ReadMember<bool>(node, "active", path);
    const auto transform = node.find("transform");
    if (transform == node.end()) return;
    if (!transform->is_object()) {
        Report(Member(path, "transform"), "expected an object");
        return;
    }
    ParseTransform(*transform, Member(path, "transform"), out.transform);
}

void TreeParser::ParseTransform(const nlohmann::json& node, const std::string& path, TransformTemplate& out) {
    out.position = ReadMember<glm::vec3>(node, "position", path);
    if (auto euler = ReadMember<glm::vec3>(node, "rotation", path)) out.rotation = Transform::FromEulerDegrees(*euler);
    out.scale = ReadMember<glm::vec3>(node, "scale", path);
}

void TreeParser::ParseComponents(const nlohmann::json& node, const std::string& path, ObjectTemplate& out) {
    const auto rect = node.find("rect");
    if (rect != node.end()) {
        const std::string member = Member(path, "rect");
        const ComponentType* type = registry_.Find(kRectTypeName);
        if (!rect->is_object()) {
            Report(member, "expected an object");
        } else if (!type) {
            Report(member, "no component type \"" + std::string(kRectTypeName) + "\" is registered");
        } else {
            out.components.push_back(ComponentTemplate{type, true, *rect, member});
        }
    }
    const auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) {
        Report(Member(path, "components"), "expected an array");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        const std::string member = Index(path, "components", i);
        if (!item.is_object()) {
            Report(member, "expected an object");
            continue;
        }
        const auto typeName = ReadMember<std::string>(item, "type", member);
        if (!typeName) {
            if (!item.contains("type")) Report(Member(member, "type"), "missing");
            continue;
        }
        const ComponentType* type = registry_.Find(*typeName);
        if (!type) {
            Report(Member(member, "type"), "unknown component type \"" + *typeName + "\"");
            continue;
        }
        const bool enabled = ReadMember<bool>(item, "enabled", member).value_or(true);
        out.components.push_back(ComponentTemplate{type, enabled, item, member});
    }
}

void TreeParser::ParseChildren(const nlohmann::json& node, const std::string& path, ObjectTemplate& out) {
    const auto list = node.find("children");
    if (list == node.end()) return;
    if (!list->is_array()) {
        Report(Member(path, "children"), "expected an array");
        return;
    }
    out.children.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        if (auto child = ParseObject((*list)[i], Index(path, "children", i))) out.children.push_back(std::move(*child));
    }
}

}  // namespace engine
