#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// A named trigger of an Animator: a scale bounce of the object, from its scale up to peakScale
// times it at half of duration and back.
struct ScaleBounce {
    std::string name = "scale";
    float duration = 0.2f;
    float peakScale = 1.2f;

    static constexpr auto Fields() {
        return json::Fields(json::Field("name", &ScaleBounce::name), json::Field("duration", &ScaleBounce::duration),
                            json::Field("peakScale", &ScaleBounce::peakScale));
    }
};

// Animation controller with named triggers. A trigger plays its bounce on this object and puts the
// scale back when done; a trigger during a bounce restarts it from the same base scale. A disabled
// animator plays nothing and a bounce cut short by disabling restores the base scale.
class Animator : public Component {
public:
    ENGINE_COMPONENT(Animator)

    std::vector<ScaleBounce> triggers = {ScaleBounce{}};

    static constexpr auto Fields() { return json::Fields(json::Field("triggers", &Animator::triggers)); }

    // Unknown names are ignored with a debug line.
    void SetTrigger(std::string_view name);
    [[nodiscard]] bool playing() const { return playing_ >= 0; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Finish();

    int playing_ = -1;
    float elapsed_ = 0.0f;
    glm::vec3 baseScale_{1.0f};
};

}  // namespace engine
