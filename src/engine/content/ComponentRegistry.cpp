#include "engine/content/ComponentRegistry.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

bool ComponentType::HasField(std::string_view fieldName) const {
    for (std::string_view declared : fieldNames) {
        if (declared == fieldName) return true;
    }
    return false;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    auto it = types_.find(type.name);
    if (it != types_.end()) {
        *it->second = std::move(type);
        return;
    }
    std::string name = type.name;
    types_.emplace(std::move(name), std::make_unique<ComponentType>(std::move(type)));
}

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    const ComponentType* type = Find(typeName);
    return type ? type->create() : nullptr;
}

bool ComponentRegistry::ReadFields(Component& target, const nlohmann::json& in, json::Error* error,
                                   json::CodecHook* hook) const {
    json::ReadContext ctx(json::ReadMode::Lenient, hook);
    const ComponentType* type = Find(target.TypeName());
    if (!type) {
        (void)ctx.Fail("unknown component type \"" + std::string(target.TypeName()) + "\"");
    } else if (!in.is_object()) {
        (void)ctx.Fail("expected an object");
    } else {
        try {
            type->read(in, target, ctx);
        } catch (const std::exception& e) {
            (void)ctx.Fail(e.what());
        }
    }
    if (ctx.Failed() && error) *error = ctx.FirstError();
    return !ctx.Failed();
}

std::optional<std::string> ComponentRegistry::WriteFields(const Component& source, json::CodecHook* hook) const {
    const ComponentType* type = Find(source.TypeName());
    if (!type) return std::nullopt;
    std::string text;
    json::Writer writer(text, hook);
    writer.BeginObject();
    type->write(source, writer);
    writer.EndObject();
    return text;
}

}  // namespace engine
