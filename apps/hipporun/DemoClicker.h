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

    // Named after the objects they bind to when the scene leaves them unset.
    Handle<Button> ClickBtn;
    Handle<Text> Message;

    static constexpr auto Fields() {
        return json::Fields(json::Field("ClickBtn", &DemoClicker::ClickBtn),
                            json::Field("Message", &DemoClicker::Message));
    }

    int clicks() const { return clicks_; }

protected:
    void Start() override;

private:
    void OnClick();

    int clicks_ = 0;
};

}  // namespace engine
