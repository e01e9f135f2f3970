/*
 * Both SpawnAt overloads copy through the current Resources and hand the result to Place, which
 * sets the position and rotation once the copy has its parent.
 */
#include "runner/Spawn.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

namespace {

engine::Object* Place(engine::Object* copy, const glm::vec3& position, const glm::quat& rotation) {
    // A failed copy, or having no Resources at all, arrives here as null and is passed on, so
    // callers need to test the result.
    if (!copy) return nullptr;
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    return copy;
}

}  // namespace

engine::Object* SpawnAt(const engine::TreeTemplate& prefab, engine::Object* parent, const glm::vec3& position,
                        const glm::quat& rotation) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    return Place(resources ? resources->Instantiate(prefab, parent) : nullptr, position, rotation);
}

engine::Object* SpawnAt(const engine::Object& original, engine::Object* parent, const glm::vec3& position,
                        const glm::quat& rotation) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    return Place(resources ? resources->Instantiate(original, parent) : nullptr, position, rotation);
}
