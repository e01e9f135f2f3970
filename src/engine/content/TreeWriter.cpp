/*
 * Serializes a live object tree to JSON text, depth first: WriteObject writes one object's own
 * members and components, then calls itself for each child. SerializeTree sets up the text, a
 * ContentHook built on the root and the writer that uses both. The member names are those
 * TreeParser reads, so a change on one side needs the same change on the other.
 */
#include "engine/content/TreeWriter.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentHook.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr std::string_view kRectTypeName = "RectTransform";

void WriteVec3(std::string_view key, const glm::vec3& value, json::Writer& out) {
    out.Key(key);
    json::Codec<glm::vec3>::Write(value, out);
}

void WriteTransform(const Transform& transform, json::Writer& out) {
    out.Key("transform");
    out.BeginObject();
    WriteVec3("position", transform.localPosition(), out);
    WriteVec3("rotation", transform.localEulerAngles(), out);
    WriteVec3("scale", transform.localScale(), out);
    out.EndObject();
}

struct Written {
    const Component* component;
    const ComponentType* type;
};

// Keeps the object's order but closes the gaps, so index 0 is the first registered component, even
// if an unregistered one precedes it.
std::vector<Written> RegisteredComponents(const Object& object) {
    std::vector<Written> out;
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const Component* c : object.components()) {
        const ComponentType* type = registry.Find(c->TypeName());
        if (!type) {
            Log::Debug("SerializeTree: " + object.path() + ": " + std::string(c->TypeName()) + " is not registered");
            continue;
        }
        out.push_back(Written{c, type});
    }
    return out;
}

void WriteObject(const Object& object, json::Writer& out) {
    out.BeginObject();
    out.Key("name");
    out.String(object.name());
    out.Key("active");
    out.Bool(object.activeSelf());
    WriteTransform(object.transform(), out);
    const std::vector<Written> components = RegisteredComponents(object);
    // Only a RectTransform at index 0 becomes "rect", since the parser puts "rect" at the front.
    // In [Image, RectTransform] both go into "components", which preserves their order.
    size_t first = 0;
    if (!components.empty() && components[0].type->name == kRectTypeName) {
        out.Key("rect");
        out.BeginObject();
        components[0].type->write(*components[0].component, out);
        out.EndObject();
        first = 1;
    }
    if (first < components.size()) {
        out.Key("components");
        out.BeginArray();
        for (size_t i = first; i < components.size(); ++i) {
            out.BeginObject();
            out.Key("type");
            out.String(components[i].type->name);
            out.Key("enabled");
            out.Bool(components[i].component->enabled());
            // Fields go straight into the object already open, beside "type" and "enabled".
            components[i].type->write(*components[i].component, out);
            out.EndObject();
        }
        out.EndArray();
    }
    bool anyChild = false;
    for (size_t i = 0; i < object.childCount(); ++i) {
        const Object* child = object.child(i);
        if (child->destroyed()) continue;
        // The array opens at the first child that is not destroyed, so an object with only
        // destroyed children gets no "children" member.
        if (!anyChild) {
            out.Key("children");
            out.BeginArray();
            anyChild = true;
        }
        WriteObject(*child, out);
    }
    if (anyChild) out.EndArray();
    out.EndObject();
}

}  // namespace

std::string SerializeTree(const Object& root) {
    std::string text;
    ContentHook hook(nullptr, &root);
    json::Writer writer(text, &hook);
    WriteObject(root, writer);
    return text;
}

}  // namespace engine
