#pragma once
#include <span>
#include <string>

#include "engine/core/Picture.h"

// The layer pictures of an avatar, back to front, flattened into one picture that shows what drawing
// them over one another on the same rectangle shows: one quad to draw instead of a quad per layer.
// The picture has the largest layer's size; smaller layers are stretched over it. Missing layers
// (none) are left out; none at all gives none.
engine::PictureRef ComposeAvatarLayers(std::span<const engine::PictureRef> layers, std::string name);
