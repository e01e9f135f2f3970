#pragma once
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

class PhysicsSystem;

// Marks its object and everything below it as one moving body. Bodies are kinematic: code moves
// them and the PhysicsSystem only reports contacts. Two colliders of one body never touch.
class Rigidbody : public Component {
public:
    ENGINE_COMPONENT(Rigidbody)

    static constexpr auto Fields() { return json::Fields(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    PhysicsSystem* physics_ = nullptr;
};

}  // namespace engine
