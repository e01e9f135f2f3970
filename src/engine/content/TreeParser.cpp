/*
 * Builds template trees from parsed JSON by recursive descent. ParsePrefab and ParseScene hand
 * each root to ParseObject, which fills a fresh ObjectTemplate through ApplyMembers or, for a node
 * with "prefab", goes to ParseInstance, where "set" and then the node's own members are laid over
 * a copy of the prefab's root. Apart from "enabled", component fields are not decoded here: each
 * source of fields becomes a FieldLayer with its JSON, depth and place, appended to the
 * component's layers. The `path` handed down labels log messages and layers, while `depth` only
 * ends up in the layers.
 */
#include "engine/content/TreeParser.h"

#include <charconv>

#include "engine/content/ContentCodecs.h"
#include "engine/content/TemplatePath.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr std::string_view kRectTypeName = "RectTransform";

// An empty path stands for the document root, so the key comes out alone: ("", "roots") gives
// "roots", ("roots[0]", "name") gives "roots[0].name".
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::string_view key, size_t index) {
    return Member(path, key) + "[" + std::to_string(index) + "]";
}

// "set.Label", and "set[\".\"]" for the root, which a dot would hide.
std::string EntryPath(const std::string& path, const std::string& key) {
    if (key.empty() || key == ".") return path + "[\"" + key + "\"]";
    return Member(path, key);
}

// The members every object node may have; the others of an override entry name components.
[[nodiscard]] bool IsObjectMember(std::string_view key) {
    // ApplyOverride takes a key missing here for a component type, and CheckMembers reports it as
    // unknown, so a member added to ApplyMembers must be added here too.
    return key == "name" || key == "active" || key == "transform" || key == "rect" || key == "components" ||
           key == "children";
}

// "Text#1" -> ("Text", 1); "Text" -> ("Text", 0).
std::pair<std::string_view, size_t> SplitTypeIndex(std::string_view key) {
    const size_t hash = key.rfind('#');
    if (hash == std::string_view::npos) return {key, 0};
    const std::string_view tail = key.substr(hash + 1);
    size_t index = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), index);
    // The whole tail has to be a number that fits. "Text#", "Text#x" and "Text#1a" come back uncut
    // with index 0, so the lookup that follows uses the full key as the type name.
    if (tail.empty() || ec != std::errc() || end != tail.data() + tail.size()) return {key, 0};
    return {key.substr(0, hash), index};
}

// Counts from zero among components of that type only: in [Image, Text, Text], ("Text", 1) is the
// last one. The pointer leads into target.components, so don't keep it across an insertion there.
ComponentTemplate* NthOfType(ObjectTemplate& target, std::string_view typeName, size_t index) {
    for (ComponentTemplate& component : target.components) {
        if (component.type->name != typeName) continue;
        if (index == 0) return &component;
        --index;
    }
    return nullptr;
}

}  // namespace

// The registry is held by reference and must outlive the parser. The loader may be empty;
// ParseInstance then treats each prefab as missing.
TreeParser::TreeParser(std::string file, PrefabLoader loader, const ComponentRegistry& registry)
    : file_(std::move(file)), loader_(std::move(loader)), registry_(registry) {}

void TreeParser::Report(const std::string& member, const std::string& message) const {
    Log::Error(member.empty() ? file_ + ": " + message : file_ + ": " + member + ": " + message);
}

// None means either that the key is absent, which is silent, or that its value did not decode,
// which is logged. Callers keep the value they already have in both cases.
template <class T>
std::optional<T> TreeParser::ReadMember(const nlohmann::json& node, const char* key, const std::string& path) {
    const auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    json::ReadContext ctx(json::ReadMode::Lenient);
    // The error path is reported just as the context gives it, so the prefix has to carry the full
    // path of the member.
    ctx.SetPathPrefix(Member(path, key));
    T value{};
    if (!json::Codec<T>::Read(*it, value, ctx)) {
        Report(ctx.FirstError().path, ctx.FirstError().message);
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<TreeTemplate> TreeParser::ParsePrefab(const nlohmann::json& document) {
    if (!document.is_object()) {
        Report("", "expected an object tree");
        return nullptr;
    }
    std::optional<ObjectTemplate> root = ParseObject(document, "", 0);
    // A prefab without a usable root gives null, not an empty tree; a scene only drops the root
    // that failed.
    if (!root) return nullptr;
    auto tree = std::make_shared<TreeTemplate>();
    tree->file = file_;
    tree->roots.push_back(std::move(*root));
    return tree;
}

std::shared_ptr<TreeTemplate> TreeParser::ParseScene(const nlohmann::json& document) {
    const auto roots = document.is_object() ? document.find("roots") : document.end();
    if (!document.is_object() || roots == document.end() || !roots->is_array()) {
        Report("roots", "expected an array of object trees");
        return nullptr;
    }
    auto tree = std::make_shared<TreeTemplate>();
    tree->file = file_;
    for (size_t i = 0; i < roots->size(); ++i) {
        // Labels use the index in the file. If roots[0] fails, the object from "roots[1]" is still
        // reported under that name, though it becomes the first root of the tree.
        if (auto root = ParseObject((*roots)[i], Index("", "roots", i), 0)) tree->roots.push_back(std::move(*root));
    }
    return tree;
}

std::optional<ObjectTemplate> TreeParser::ParseObject(const nlohmann::json& node, const std::string& path,
                                                      size_t depth) {
    if (!node.is_object()) {
        Report(path, "expected an object");
        return std::nullopt;
    }
    // No depth is passed on: references inside an instance node count from the instance root, so
    // ParseInstance starts again at 0.
    if (node.contains("prefab")) return ParseInstance(node, path);
    CheckMembers(node, path, false);
    ObjectTemplate out;
    ApplyMembers(node, path, depth, out);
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
    // A tree without roots counts as missing because front() is called on it below. Without a
    // prefab the whole node is dropped, including any children it adds.
    if (!prefab || prefab->roots.empty()) {
        Report(member, why.empty() ? "missing prefab \"" + prefabPath + "\"" : why);
        return std::nullopt;
    }
    CheckMembers(node, path, true);
    // The loaded tree may serve other instances, so overrides go into a copy. Depths in the copied
    // layers still hold, since the prefab's root becomes the instance's root.
    ObjectTemplate out = prefab->roots.front();
    // Paths in "set" name the prefab's own objects, so they resolve before anything is added.
    if (const auto set = node.find("set"); set != node.end()) ApplySet(*set, Member(path, "set"), prefabPath, out);
    // Runs after "set", so a "name" on the node itself replaces one that "set" gives for ".".
    ApplyMembers(node, path, 0, out);
    return out;
}

// Only logs; the caller goes on with the node. A "set" on a node without "prefab" is reported here
// and has no other effect.
void TreeParser::CheckMembers(const nlohmann::json& node, const std::string& path, bool instance) const {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (IsObjectMember(key) || (instance && (key == "prefab" || key == "set"))) continue;
        Report(Member(path, key), "unknown member \"" + key + "\"");
    }
}

// Serves fresh objects, instance roots and "set" entries alike: a member that is absent or
// unreadable leaves the target's value alone, which is the default for a fresh object and the
// prefab's value for an instance.
void TreeParser::ApplyMembers(const nlohmann::json& node, const std::string& path, size_t depth,
                              ObjectTemplate& target) {
    if (auto name = ReadMember<std::string>(node, "name", path)) target.name = std::move(*name);
    if (auto active = ReadMember<bool>(node, "active", path)) target.active = active;
    if (const auto transform = node.find("transform"); transform != node.end()) {
        if (transform->is_object()) {
            ParseTransform(*transform, Member(path, "transform"), target.transform);
        } else {
            Report(Member(path, "transform"), "expected an object");
        }
    }
    // Has to come before "components": ParseRect looks for a RectTransform the target already has,
    // and must not pick up one that this node's own list adds.
    if (const auto rect = node.find("rect"); rect != node.end()) ParseRect(*rect, Member(path, "rect"), depth, target);
    if (const auto list = node.find("components"); list != node.end()) {
        ParseComponents(*list, Member(path, "components"), depth, target);
    }
    if (const auto list = node.find("children"); list != node.end()) {
        // Children sit one level further from the reference root; the rect and components belong
        // to this object and keep its depth.
        ParseChildren(*list, Member(path, "children"), depth + 1, target);
    }
}

void TreeParser::ApplySet(const nlohmann::json& set, const std::string& path, const std::string& prefabPath,
                          ObjectTemplate& root) {
    if (!set.is_object()) {
        Report(path, "expected an object");
        return;
    }
    struct Target {
        std::string key;
        const nlohmann::json* entry;
        // One child index per level below the root, so the size is also the target's depth: empty
        // for the root, two for a grandchild.
        std::vector<size_t> at;
    };
    // Every path resolves first, so that a rename in one entry does not change what another names.
    std::vector<Target> targets;
    for (auto it = set.begin(); it != set.end(); ++it) {
        const std::string entryPath = EntryPath(path, it.key());
        std::optional<std::vector<size_t>> at = TemplatePath::Find(root, it.key());
        if (!at) {
            Report(entryPath, "no object \"" + it.key() + "\" in prefab \"" + prefabPath + "\"");
        } else if (!it->is_object()) {
            Report(entryPath, "expected an object");
        } else {
            targets.push_back(Target{it.key(), &*it, std::move(*at)});
        }
    }
    for (const Target& t : targets) {
        // Looked up again for each entry. An earlier entry may add children, which can move
        // siblings in memory, but they are appended, so the stored indexes still lead to the same
        // objects.
        ObjectTemplate& node = TemplatePath::At(root, t.at);
        // The root's key is "" or ".", which would say little in a message, so its name is used
        // instead.
        const std::string label = t.at.empty() ? node.name : t.key;
        ApplyOverride(*t.entry, EntryPath(path, t.key), t.at.size(), label, node);
    }
}

void TreeParser::ApplyOverride(const nlohmann::json& entry, const std::string& path, size_t depth,
                               const std::string& label, ObjectTemplate& target) {
    // Component fields first, so that "TYPE" names the prefab's component, not one this entry adds.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!IsObjectMember(it.key())) PatchComponent(it.key(), *it, Member(path, it.key()), depth, label, target);
    }
    // Component keys are passed over here, because ApplyMembers looks up just the names it knows.
    ApplyMembers(entry, path, depth, target);
}

// Adds a layer on top of the ones the component has instead of editing them: {"Text#1": {"size":
// 20}} leaves the second Text's earlier layers as they are and appends one holding only "size".
void TreeParser::PatchComponent(const std::string& key, const nlohmann::json& fields, const std::string& path,
                                size_t depth, const std::string& label, ObjectTemplate& target) {
    const auto [typeName, index] = SplitTypeIndex(key);
    ComponentTemplate* component = NthOfType(target, typeName, index);
    if (!component) {
        Report(path, "no component " + key + " on \"" + label + "\"");
        return;
    }
    if (!fields.is_object()) {
        Report(path, "expected an object");
        return;
    }
    CheckFields(*component->type, fields, path, false);
    // The enabled flag lives on the template itself, so it is read now; without it the prefab's
    // flag stays.
    if (auto enabled = ReadMember<bool>(fields, "enabled", path)) component->enabled = *enabled;
    component->layers.push_back(std::make_shared<const FieldLayer>(FieldLayer{fields, depth, file_, path}));
}

// Each member is set on its own, so an instance that gives only "position" keeps the prefab's
// rotation and scale. The file holds rotation as Euler angles in degrees, converted here.
void TreeParser::ParseTransform(const nlohmann::json& node, const std::string& path, TransformTemplate& out) {
    if (auto position = ReadMember<glm::vec3>(node, "position", path)) out.position = position;
    if (auto euler = ReadMember<glm::vec3>(node, "rotation", path)) out.rotation = Transform::FromEulerDegrees(*euler);
    if (auto scale = ReadMember<glm::vec3>(node, "scale", path)) out.scale = scale;
}

void TreeParser::ParseRect(const nlohmann::json& rect, const std::string& path, size_t depth, ObjectTemplate& target) {
    const ComponentType* type = registry_.Find(kRectTypeName);
    if (!rect.is_object()) {
        Report(path, "expected an object");
        return;
    }
    if (!type) {
        Report(path, "no component type \"" + std::string(kRectTypeName) + "\" is registered");
        return;
    }
    CheckFields(*type, rect, path, false);
    auto layer = std::make_shared<const FieldLayer>(FieldLayer{rect, depth, file_, path});
    if (ComponentTemplate* existing = NthOfType(target, kRectTypeName, 0)) {
        existing->layers.push_back(std::move(layer));
        return;
    }
    ComponentTemplate component{type, true, {}};
    component.layers.push_back(std::move(layer));
    // Placed at the front, where SerializeTree looks for the RectTransform it writes as "rect".
    target.components.insert(target.components.begin(), std::move(component));
}

// Adds and never merges: a "Text" listed on an instance whose prefab root has a Text gives two of
// them. An item that fails is skipped and the next ones still load.
void TreeParser::ParseComponents(const nlohmann::json& list, const std::string& path, size_t depth,
                                 ObjectTemplate& target) {
    if (!list.is_array()) {
        Report(path, "expected an array");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& item = list[i];
        const std::string member = path + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            Report(member, "expected an object");
            continue;
        }
        const auto typeName = ReadMember<std::string>(item, "type", member);
        if (!typeName) {
            // ReadMember has already logged a "type" that is not a string, so only a missing one
            // is reported here.
            if (!item.contains("type")) Report(Member(member, "type"), "missing");
            continue;
        }
        const ComponentType* type = registry_.Find(*typeName);
        if (!type) {
            Report(Member(member, "type"), "unknown component type \"" + *typeName + "\"");
            continue;
        }
        CheckFields(*type, item, member, true);
        ComponentTemplate component{type, ReadMember<bool>(item, "enabled", member).value_or(true), {}};
        // The item is stored whole, "type" and "enabled" included, as the component's first layer;
        // overrides from instances are appended after it.
        component.layers.push_back(std::make_shared<const FieldLayer>(FieldLayer{item, depth, file_, member}));
        target.components.push_back(std::move(component));
    }
}

void TreeParser::ParseChildren(const nlohmann::json& list, const std::string& path, size_t depth,
                               ObjectTemplate& target) {
    if (!list.is_array()) {
        Report(path, "expected an array");
        return;
    }
    target.children.reserve(target.children.size() + list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string member = path + "[" + std::to_string(i) + "]";
        // `depth` is already that of the child, raised by ApplyMembers. A child that fails is left
        // out with its subtree.
        if (auto child = ParseObject(list[i], member, depth)) target.children.push_back(std::move(*child));
    }
}

// Only logs: callers store the layer with its unknown fields still in it. `declaration` lets
// "type" pass, which is a member of a component list item but not of an override or a rect.
void TreeParser::CheckFields(const ComponentType& type, const nlohmann::json& fields, const std::string& path,
                             bool declaration) const {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        if (key == "enabled" || (declaration && key == "type") || type.HasField(key)) continue;
        Report(Member(path, key), "unknown field \"" + key + "\" of " + type.name);
    }
}

}  // namespace engine
