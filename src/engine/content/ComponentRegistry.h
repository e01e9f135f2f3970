#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentCodecs.h"
#include "engine/content/CopyMap.h"
#include "engine/content/FieldWiring.h"
#include "engine/core/Component.h"
#include "engine/json/Codec.h"
#include "engine/json/Field.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Writer.h"

namespace engine {

// What the content loader knows of one component type: how to make one, the JSON names of its
// declared fields, how they read from and write to JSON, bind to descendants by name and copy.
struct ComponentType {
    std::string name;
    std::vector<std::string_view> fieldNames;  // declaration order
    std::unique_ptr<Component> (*create)() = nullptr;
    // Lenient read of the declared fields from a JSON object; errors go to ctx.
    bool (*read)(const nlohmann::json& in, Component& target, json::ReadContext& ctx) = nullptr;
    // Writes the declared fields as members into an object the caller has opened.
    void (*write)(const Component& source, json::Writer& out) = nullptr;
    // Binds the object reference fields the content leaves unset; none for a type without such fields.
    void (*wire)(Component& target, FieldWiring& wiring) = nullptr;
    // Copies the declared fields of another component of this type member by member, references into
    // a copied tree pointed at the copy.
    void (*copy)(const Component& source, Component& target, const CopyMap& map) = nullptr;

    [[nodiscard]] bool HasField(std::string_view fieldName) const;
};

// The component types content can name. Filled at startup (each area registers its own types through
// one function, e.g. RegisterUiComponents) and only read afterwards.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T under T::StaticTypeName() with T::Fields() when it declares them. Registering a name
    // again replaces its entry in place, so cached templates keep a valid pointer.
    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<Component, T>, "components only");
        static_assert(std::is_default_constructible_v<T>, "content creates components without arguments");
        ComponentType type;
        type.name = std::string(T::StaticTypeName());
        type.create = [] { return std::unique_ptr<Component>(Component::Make<T>()); };
        if constexpr (json::HasFields<T>) {
            std::apply([&](const auto&... field) { (type.fieldNames.push_back(field.name), ...); }, T::Fields().items);
            type.read = [](const nlohmann::json& in, Component& target, json::ReadContext& ctx) {
                return json::Codec<T>::Read(in, static_cast<T&>(target), ctx);
            };
            type.write = [](const Component& source, json::Writer& out) {
                const T& value = static_cast<const T&>(source);
                std::apply([&](const auto&... field) { (WriteField(value, field, out), ...); }, T::Fields().items);
            };
            if constexpr (HasReferenceFields<T>()) {
                type.wire = [](Component& target, FieldWiring& wiring) {
                    T& value = static_cast<T&>(target);
                    std::apply([&](const auto&... field) { (WireField(value, field, wiring), ...); },
                               T::Fields().items);
                };
            }
            type.copy = [](const Component& source, Component& target, const CopyMap& map) {
                const T& from = static_cast<const T&>(source);
                T& to = static_cast<T&>(target);
                std::apply([&](const auto&... field) { (CopyField(from, to, field, map), ...); }, T::Fields().items);
            };
        } else {
            type.read = [](const nlohmann::json&, Component&, json::ReadContext&) { return true; };
            type.write = [](const Component&, json::Writer&) {};
            type.copy = [](const Component&, Component&, const CopyMap&) {};
        }
        Add(std::move(type));
    }

    const ComponentType* Find(std::string_view typeName) const;
    // A fresh component of a registered type, or none.
    std::unique_ptr<Component> Create(std::string_view typeName) const;

    // Lenient read of a component's fields from a JSON object (fields missing keep their values); false
    // with the first error when a member has the wrong type or the type is not registered.
    [[nodiscard]] bool ReadFields(Component& target, const nlohmann::json& in, json::Error* error = nullptr,
                                  json::CodecHook* hook = nullptr) const;
    // The component's fields as a compact JSON object, or none when its type is not registered.
    [[nodiscard]] std::optional<std::string> WriteFields(const Component& source,
                                                         json::CodecHook* hook = nullptr) const;

private:
    template <class T, class F>
    static void WriteField(const T& value, const F& field, json::Writer& out) {
        out.Key(field.name);
        json::Codec<typename F::MemberType>::Write(value.*field.member, out);
    }
    template <class F>
    [[nodiscard]] static constexpr bool IsReference() {
        return requires(FieldWiring & wiring, typename F::MemberType & member) { wiring.Bind("", false, member); };
    }
    template <class T>
    [[nodiscard]] static constexpr bool HasReferenceFields() {
        return std::apply(
            [](const auto&... field) { return (IsReference<std::remove_cvref_t<decltype(field)>>() || ...); },
            T::Fields().items);
    }
    template <class T, class F>
    static void WireField(T& value, const F& field, FieldWiring& wiring) {
        if constexpr (IsReference<F>()) wiring.Bind(field.name, field.optional, value.*field.member);
    }
    template <class T, class F>
    static void CopyField(const T& from, T& to, const F& field, const CopyMap& map) {
        to.*field.member = from.*field.member;
        map.Remap(to.*field.member);
    }
    void Add(ComponentType type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace engine
