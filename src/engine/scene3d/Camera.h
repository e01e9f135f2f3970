#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/scene3d/CameraClear.h"
#include "engine/scene3d/Scene3dCodecs.h"

namespace engine {

class RenderWorld;

// A perspective camera looking along its object's forward (+z) with its up (+y). Cameras draw in
// order of depth; the main camera is the first live one with isMain set (the scene's tag for it).
class Camera : public Component {
public:
    ENGINE_COMPONENT(Camera)

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;
    bool isMain = false;
    // Off for a camera that only carries a screen canvas: it draws no 3D objects.
    bool renderScene = true;

    static constexpr auto Fields() {
        return json::Fields(
            json::Field("fieldOfView", &Camera::fieldOfView), json::Field("nearClipPlane", &Camera::nearClipPlane),
            json::Field("farClipPlane", &Camera::farClipPlane), json::Field("clearFlags", &Camera::clearFlags),
            json::Field("backgroundColor", &Camera::backgroundColor), json::Field("depth", &Camera::depth),
            json::Field("isMain", &Camera::isMain), json::Field("renderScene", &Camera::renderScene));
    }

    // The main camera of the current engine, or none.
    static Camera* Main();

    // World to view space (GL convention: the view looks along -z), scale ignored.
    glm::mat4 ViewMatrix() const;
    // View to GL clip space for a width / height aspect; bad planes or angles are made safe.
    glm::mat4 ProjectionMatrix(float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
};

}  // namespace engine
