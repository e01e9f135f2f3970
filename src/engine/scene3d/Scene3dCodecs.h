/*
 * Plugs the 3D field types into the JSON layer through Codec specializations that forward to
 * shared helpers. Enumerations are read by one template, given their name parser and number of
 * values, and materials go through a pair of plain functions.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentCodecs.h"
#include "engine/json/Codec.h"
#include "engine/scene3d/CameraClear.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

// How the 3D state's field types read from content: enumerations by name (their number is accepted
// too), materials as a material resource path or an inline object.
namespace engine::scene3d_codecs {

// An empty string reads as no material, just like null.
[[nodiscard]] bool ReadMaterial(const nlohmann::json& in, MaterialRef& out, json::ReadContext& ctx);
void WriteMaterial(const MaterialRef& value, json::Writer& out);

// Count is the number of enumerators, which must run from 0 without gaps for the range check to
// hold. A string has to be a known name; digits in quotes go to Parse like any other text.
template <class E, std::optional<E> (*Parse)(std::string_view), size_t Count>
[[nodiscard]] bool ReadNamedEnum(const nlohmann::json& in, E& out, json::ReadContext& ctx) {
    if (in.is_string()) {
        const std::optional<E> value = Parse(in.get_ref<const std::string&>());
        if (!value) return ctx.Fail("unknown name \"" + in.get<std::string>() + "\"");
        out = *value;
        return true;
    }
    // A lenient read takes null as "not given" and leaves out at the value it had. A strict read
    // goes on to the integer reader.
    if (in.is_null() && !ctx.Strict()) return true;
    int number = 0;
    if (!json::detail::ReadInteger(in, number, ctx)) return false;
    // Checked before the cast, so out is not given a value beyond the enumeration: with a Count of
    // 4, 3 is accepted while 4 and -1 fail.
    if (number < 0 || number >= static_cast<int>(Count)) return ctx.Fail("number out of range");
    out = static_cast<E>(number);
    return true;
}

}  // namespace engine::scene3d_codecs

namespace engine::json {

template <>
struct Codec<PrimitiveMesh> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, PrimitiveMesh& out, ReadContext& ctx) {
        return scene3d_codecs::ReadNamedEnum<PrimitiveMesh, ParsePrimitiveMesh, kPrimitiveMeshCount>(in, out, ctx);
    }
    // Written by name even if it was read as a number, so saved content does not depend on the
    // order of the enumerators.
    static void Write(PrimitiveMesh value, Writer& out) { out.String(ToString(value)); }
};

template <>
struct Codec<CameraClear> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, CameraClear& out, ReadContext& ctx) {
        // The 4 is the count of CameraClear values and has to grow with the enumeration, or the
        // new value's number would be refused.
        return scene3d_codecs::ReadNamedEnum<CameraClear, ParseCameraClear, 4>(in, out, ctx);
    }
    static void Write(CameraClear value, Writer& out) { out.String(ToString(value)); }
};

template <>
struct Codec<MaterialRef> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, MaterialRef& out, ReadContext& ctx) {
        return scene3d_codecs::ReadMaterial(in, out, ctx);
    }
    // Goes through the same path-or-object choice as reading, so what is written can be read back.
    static void Write(const MaterialRef& value, Writer& out) { scene3d_codecs::WriteMaterial(value, out); }
};

}  // namespace engine::json
