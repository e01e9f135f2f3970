#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

// The engine demo's one behaviour: each click of the button writes the count into the message.
class DemoClicker : public Component {
public:
    ENGINE_COMPONENT(DemoClicker)

    Handle<Button> button;
    Handle<Text> message;

    static constexpr auto Fields() {
        return json::Fields(json::Field("button", &DemoClicker::button), json::Field("message", &DemoClicker::message));
    }

    int clicks() const { return clicks_; }

protected:
    void Start() override;

private:
    void OnClick();

    int clicks_ = 0;
};

}  // namespace engine
