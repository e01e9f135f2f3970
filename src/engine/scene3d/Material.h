#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Picture.h"
#include "engine/json/Field.h"

namespace engine {

// Surface of a mesh: colour, main texture with its offset and scale (settable at run time, so a
// texture can scroll), whether it blends and in which order. Renderers hold it through MaterialRef: a shared
// material resource, or a renderer's own copy (see MeshRenderer::material()).
struct Material {
    // The texture property the game's materials name their main texture by.
    static constexpr std::string_view kMainTexture = "_MainTex";

    std::string name;  // resource path, or what a copy was made from
    std::string resourcePath;  // set on the shared instance of a material resource only
    Color color = Color::White();
    PictureRef mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    bool transparent = false;
    // Transparent meshes draw in rising sortOrder, far to near within one order: signs drawn on
    // glass come after the glass wherever their centres lie.
    int sortOrder = 0;

    static constexpr auto Fields() {
        return json::Fields(json::Field("color", &Material::color), json::Field("mainTexture", &Material::mainTexture),
                            json::Field("mainTextureOffset", &Material::mainTextureOffset),
                            json::Field("mainTextureScale", &Material::mainTextureScale),
                            json::Field("transparent", &Material::transparent),
                            json::Field("sortOrder", &Material::sortOrder));
    }

    // Texture properties by name ("_MainTex"); an unknown name changes nothing and returns false.
    [[nodiscard]] bool SetTextureOffset(std::string_view property, glm::vec2 offset);
    [[nodiscard]] bool SetTextureScale(std::string_view property, glm::vec2 scale);
    glm::vec2 GetTextureOffset(std::string_view property) const;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
