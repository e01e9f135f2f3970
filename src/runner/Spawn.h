#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Object.h"

// A copy of a template, or of a live object, as the last child of parent (or a root), placed at a
// world position and rotation: the runner places its pieces, effects and pickups in world space.
// None when it could not be made (the content loader has said why).
engine::Object* SpawnAt(const engine::TreeTemplate& prefab, engine::Object* parent, const glm::vec3& position,
                        const glm::quat& rotation);
engine::Object* SpawnAt(const engine::Object& original, engine::Object* parent, const glm::vec3& position,
                        const glm::quat& rotation);
