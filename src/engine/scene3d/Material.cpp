/*
 * Reads and changes a material's texture placement by property name. The setters and the getter
 * first pass the name through IsMainTexture, which accepts kMainTexture alone and logs others at
 * debug level. A zero offset from the getter can therefore mean an unknown name as well as an
 * unmoved texture.
 */
#include "engine/scene3d/Material.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

[[nodiscard]] bool IsMainTexture(const Material& material, std::string_view property) {
    if (property == Material::kMainTexture) return true;
    Log::Debug("Material " + material.name + ": no texture property \"" + std::string(property) + "\"");
    return false;
}

}  // namespace

bool Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    if (!IsMainTexture(*this, property)) return false;
    mainTextureOffset = offset;
    return true;
}

bool Material::SetTextureScale(std::string_view property, glm::vec2 scale) {
    if (!IsMainTexture(*this, property)) return false;
    mainTextureScale = scale;
    return true;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    return IsMainTexture(*this, property) ? mainTextureOffset : glm::vec2(0.0f);
}

}  // namespace engine
