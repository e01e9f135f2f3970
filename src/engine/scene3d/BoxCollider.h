#pragma once
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/scene3d/OrientedBox.h"

namespace engine {

class PhysicsSystem;

// A box in its object's space (centre and size, scaled and turned with the object and its parents).
// While live it takes part in the trigger contacts of the PhysicsSystem: a contact starts when two
// boxes begin to overlap, at least one of them is a trigger and at least one moves with a Rigidbody.
class BoxCollider : public Component {
public:
    ENGINE_COMPONENT(BoxCollider)

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;

    static constexpr auto Fields() {
        return json::Fields(json::Field("center", &BoxCollider::center), json::Field("size", &BoxCollider::size),
                            json::Field("isTrigger", &BoxCollider::isTrigger));
    }

    OrientedBox WorldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    PhysicsSystem* physics_ = nullptr;
    size_t slot_ = 0;
};

}  // namespace engine
