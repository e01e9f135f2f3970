#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

// Position, rotation and scale of an object relative to its parent, with world-space accessors.
// Every change takes a stamp from its scene's clock, so a system that keeps something worked out
// from world transforms (the physics' world boxes) can tell whether it still holds.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }

    // Euler angles in degrees, applied Z, then X, then Y (the convention of the game's content).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta) {
        localPosition_ += delta;
        Touch();
    }

    // The scene clock's stamp of this transform's last change (0: none yet).
    uint64_t changeStamp() const { return changed_; }
    // This transform or one above it changed after the scene clock read `stamp`.
    bool ChangedSince(uint64_t stamp) const;
    // Marks a change of the world transform that no setter made (a new parent).
    void Touch();

    Object& object() const { return owner_; }

    static glm::quat FromEulerDegrees(const glm::vec3& degrees);
    static glm::vec3 ToEulerDegrees(const glm::quat& q);

private:
    const Transform* parentTransform() const;

    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t changed_ = 0;
    // The world rotation as last worked out and the scene clock then: pickups turn their labels to
    // the camera every frame, each asking for the camera's and its own parent's rotation.
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable uint64_t worldRotationAt_ = 0;
    mutable bool hasWorldRotation_ = false;
};

}  // namespace engine
