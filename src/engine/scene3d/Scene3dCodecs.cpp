/*
 * Converts material references from and to JSON, where null is no material, a string is a path and
 * an object is an inline material. Paths are resolved through the current MaterialLibrary with the
 * resources of the read context's ContentHook, so reading one fails without them.
 */
#include "engine/scene3d/Scene3dCodecs.h"

#include "engine/content/ContentHook.h"
#include "engine/core/Engine.h"
#include "engine/scene3d/MaterialLibrary.h"

namespace engine::scene3d_codecs {

bool ReadMaterial(const nlohmann::json& in, MaterialRef& out, json::ReadContext& ctx) {
    if (in.is_null() || (in.is_string() && in.get_ref<const std::string&>().empty())) {
        out.reset();
        return true;
    }
    if (in.is_object()) {
        // Each inline object makes a material of its own; equal objects are not shared.
        auto material = std::make_shared<Material>();
        const bool ok = json::Codec<Material>::Read(in, *material, ctx);
        out = std::move(material);  // lenient: what did read is kept
        return ok;
    }
    if (!in.is_string()) return ctx.Fail("expected a material path or object");
    const std::string& path = in.get_ref<const std::string&>();
    const ContentHook* hook = ctx.HookAs<ContentHook>();
    MaterialLibrary* library = Current<MaterialLibrary>();
    if (!hook || !hook->resources() || !library) return ctx.Fail("materials load only through the content loader");
    MaterialRef material = library->Load(*hook->resources(), path);
    // Here out keeps its former value, unlike a failed inline read.
    if (!material) return ctx.Fail("no material \"" + path + "\"");
    out = std::move(material);
    return true;
}

void WriteMaterial(const MaterialRef& value, json::Writer& out) {
    if (!value) {
        out.Null();
    } else if (!value->resourcePath.empty()) {
        out.String(value->resourcePath);
    } else {
        json::Codec<Material>::Write(*value, out);
    }
}

}  // namespace engine::scene3d_codecs
