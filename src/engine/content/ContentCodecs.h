#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/content/ContentHook.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Picture.h"
#include "engine/core/SoundClip.h"
#include "engine/json/Codec.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Writer.h"

namespace engine {
struct TreeTemplate;
}

// Codecs of the field types content uses. Resource references load through the ContentHook's
// resources; object references are paths relative to the hook's tree root ("" or "." is the root).
namespace engine::content_codecs {

[[nodiscard]] bool ReadFloats(const nlohmann::json& in, float* out, int count, json::ReadContext& ctx);
void WriteFloats(const float* values, int count, json::Writer& out);
[[nodiscard]] bool ReadColor(const nlohmann::json& in, Color& out, json::ReadContext& ctx);
[[nodiscard]] bool ReadPicture(const nlohmann::json& in, PictureRef& out, json::ReadContext& ctx);
[[nodiscard]] bool ReadSound(const nlohmann::json& in, SoundRef& out, json::ReadContext& ctx);
[[nodiscard]] bool ReadPrefab(const nlohmann::json& in, std::shared_ptr<const TreeTemplate>& out, json::ReadContext& ctx);
void WritePrefab(const std::shared_ptr<const TreeTemplate>& value, json::Writer& out);
// The object a reference names; none with the error recorded (a null reference is `empty`).
Object* ResolveObject(const nlohmann::json& in, json::ReadContext& ctx, bool& empty);
// Path of target below the hook's root ("." for the root), none when it lies outside.
[[nodiscard]] std::optional<std::string> RelativePath(const Object& target, const json::Writer& out);
void WriteObjectPath(const Object* target, json::Writer& out);

}  // namespace engine::content_codecs

namespace engine::json {

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    [[nodiscard]] static bool Read(const nlohmann::json& in, Vec& out, ReadContext& ctx) {
        float values[N];
        if (!content_codecs::ReadFloats(in, values, N, ctx)) return false;
        for (int i = 0; i < N; ++i) out[i] = values[i];
        return true;
    }
    static void Write(const Vec& value, Writer& out) {
        float values[N];
        for (int i = 0; i < N; ++i) values[i] = value[i];
        content_codecs::WriteFloats(values, N, out);
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, Color& out, ReadContext& ctx) {
        return content_codecs::ReadColor(in, out, ctx);
    }
    static void Write(const Color& value, Writer& out) {
        const float values[4] = {value.r, value.g, value.b, value.a};
        content_codecs::WriteFloats(values, 4, out);
    }
};

template <>
struct Codec<PictureRef> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, PictureRef& out, ReadContext& ctx) {
        return content_codecs::ReadPicture(in, out, ctx);
    }
    static void Write(const PictureRef& value, Writer& out) {
        if (value) {
            out.String(value->path);
        } else {
            out.Null();
        }
    }
};

template <>
struct Codec<SoundRef> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, SoundRef& out, ReadContext& ctx) {
        return content_codecs::ReadSound(in, out, ctx);
    }
    static void Write(const SoundRef& value, Writer& out) {
        if (value) {
            out.String(value->path);
        } else {
            out.Null();
        }
    }
};

// A prefab to make copies of (a pickup, a road piece): its resource path.
template <>
struct Codec<std::shared_ptr<const TreeTemplate>> {
    static bool Read(const nlohmann::json& in, std::shared_ptr<const TreeTemplate>& out, ReadContext& ctx) {
        return content_codecs::ReadPrefab(in, out, ctx);
    }
    static void Write(const std::shared_ptr<const TreeTemplate>& value, Writer& out) {
        content_codecs::WritePrefab(value, out);
    }
};

// An object of the tree, or the first component of type T on it.
template <class T>
struct Codec<Handle<T>> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, Handle<T>& out, ReadContext& ctx) {
        bool empty = false;
        Object* object = content_codecs::ResolveObject(in, ctx, empty);
        if (empty) {
            out.reset();
            return true;
        }
        if (!object) return false;
        if constexpr (std::is_same_v<T, Object>) {
            out = object->handle();
        } else {
            T* component = object->GetComponent<T>();
            if (!component) {
                return ctx.Fail("no " + TypeName() + " on \"" + in.get<std::string>() + "\"");
            }
            out = component->template handleAs<T>();
        }
        return true;
    }
    static std::string TypeName() {
        if constexpr (requires { T::StaticTypeName(); }) {
            return std::string(T::StaticTypeName());
        } else {
            return "component";
        }
    }
    static void Write(const Handle<T>& value, Writer& out) {
        if constexpr (std::is_same_v<T, Object>) {
            content_codecs::WriteObjectPath(value.get(), out);
        } else {
            const T* component = value.get();
            content_codecs::WriteObjectPath(component ? &component->gameObject() : nullptr, out);
        }
    }
};

}  // namespace engine::json
