/*
 * Works out world values by going up the parent chain, and turns world values given to setters
 * back into local ones. Only the world rotation is kept between calls; the rest is computed anew.
 * Each setter ends in Touch, whose stamp lets rotation() find out through ChangedSince whether its
 * kept value still holds.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// fmod keeps the sign, so -90 becomes 270. Values within 1e-4 of a full turn become 0, so rounding
// noise around zero does not read as nearly 360.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

glm::quat Transform::FromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEulerDegrees(const glm::quat& qIn) {
    // Inverse of Y * X * Z: read the rotation matrix.
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = -m[2][1];
    float x, y, z;
    // The cosine of x is a factor in all four atan2 arguments below, so close to 90 degrees they
    // fade towards zero and no longer give usable angles.
    if (std::fabs(sinX) < 0.9999f) {
        x = std::asin(glm::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z taken as 0 the first column is (cos y, 0, -sin y). Angles of (90, 50, 20) come
        // back as (90, 30, 0), which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

void Transform::Touch() { changed_ = owner_.scene().NextTransformStamp(); }

// A change stamps only the transform it was made on, so the parents must be checked as well.
bool Transform::ChangedSince(uint64_t stamp) const {
    for (const Object* o = &owner_; o; o = o->parent()) {
        if (o->transform().changed_ > stamp) return true;
    }
    return false;
}

const Transform* Transform::parentTransform() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return ToEulerDegrees(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEulerDegrees(degrees);
    Touch();
}
glm::vec3 Transform::eulerAngles() const { return ToEulerDegrees(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEulerDegrees(degrees)); }

glm::mat4 Transform::localMatrix() const {
    // Translate * rotate * scale built directly: the same numbers without a 4x4 product.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    return glm::mat4(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                     glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
}

glm::mat4 Transform::localToWorld() const {
    const Transform* p = parentTransform();
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parentTransform();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

glm::quat Transform::rotation() const {
    const Transform* p = parentTransform();
    if (!p) return localRotation_;
    if (hasWorldRotation_ && !ChangedSince(worldRotationAt_)) return worldRotation_;
    worldRotation_ = glm::normalize(p->rotation() * localRotation_);
    // Later changes take a higher stamp: a value kept at clock 7 is dropped once a parent changes
    // at 8, while changes outside this chain leave it valid.
    worldRotationAt_ = owner_.scene().transformClock();
    hasWorldRotation_ = true;
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    Touch();
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so under a rotated
// child with an unevenly scaled parent it is only an approximation.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
