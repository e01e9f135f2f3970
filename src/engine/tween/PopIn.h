#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Each time its object is enabled (a panel shown): with pop the object grows into its scale
// (TweenPresets::PopIn), with fade the graphic on the object fades in (TweenPresets::FadeIn). It never
// holds up input: the object takes presses throughout. Hidden before the motion ends, the object gets
// its scale and colour back at once, so the next showing pops to the same size.
class PopIn : public Component {
public:
    ENGINE_COMPONENT(PopIn)

    bool pop = true;
    bool fade = false;

    [[nodiscard]] bool playing() const { return popping_ || fading_; }

    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() {
        return json::Fields(json::Field("pop", &PopIn::pop), json::Field("fade", &PopIn::fade));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool popping_ = false;
    bool fading_ = false;
    glm::vec3 restScale_{1.0f};
    Color restColor_;
    Handle<Graphic> faded_;
};

}  // namespace engine
