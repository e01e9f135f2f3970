#include "engine/app/TreeDump.h"

#include <nlohmann/json.hpp>

#include "engine/app/ElementText.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Names and texts are shown as written; invalid UTF-8 must not stop a dump.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AddLines(const Object& object, int depth, std::vector<std::string>& out) {
    if (object.destroyed() || object.pendingDestroy()) return;
    std::string line =
        std::to_string(depth) + ' ' + object.name() + (object.activeSelf() ? " active [" : " inactive [");
    bool first = true;
    for (const Component* component : object.components()) {
        line += (first ? "" : " ") + std::string(component->TypeName());
        first = false;
    }
    line += ']';
    if (auto text = ElementText(object)) line += ' ' + Quoted(*text);
    out.push_back(std::move(line));
    for (size_t i = 0; i < object.childCount(); ++i) AddLines(*object.child(i), depth + 1, out);
}

OrderedJson ToJson(const Object& object) {
    OrderedJson node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    OrderedJson components = OrderedJson::array();
    for (const Component* component : object.components()) components.push_back(std::string(component->TypeName()));
    node["components"] = std::move(components);
    if (auto text = ElementText(object)) node["text"] = *text;
    OrderedJson children = OrderedJson::array();
    for (size_t i = 0; i < object.childCount(); ++i) {
        const Object& child = *object.child(i);
        if (!child.destroyed() && !child.pendingDestroy()) children.push_back(ToJson(child));
    }
    node["children"] = std::move(children);
    return node;
}

std::string Dump(const OrderedJson& node) {
    return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::vector<std::string> TreeDump::Lines(const Object& root) {
    std::vector<std::string> out;
    AddLines(root, 0, out);
    return out;
}

std::vector<std::string> TreeDump::Lines(const Scene& scene) {
    std::vector<std::string> out;
    for (size_t i = 0; i < scene.rootCount(); ++i) AddLines(*scene.root(i), 0, out);
    return out;
}

std::string TreeDump::Json(const Object& root) { return Dump(ToJson(root)); }

std::string TreeDump::Json(const Scene& scene) {
    OrderedJson node;
    node["scene"] = scene.sceneName();
    OrderedJson children = OrderedJson::array();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        const Object& root = *scene.root(i);
        if (!root.destroyed() && !root.pendingDestroy()) children.push_back(ToJson(root));
    }
    node["children"] = std::move(children);
    return Dump(node);
}

}  // namespace engine
