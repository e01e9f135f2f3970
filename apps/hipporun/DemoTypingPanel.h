#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

namespace engine {

// The engine demo's typing panel: a name, a number and a password field to type into, Tab between
// and paste into, and a greeting that Enter in the name field fills in. Escape (back) and its close
// button close it.
class DemoTypingPanel : public UIInterface {
public:
    ENGINE_COMPONENT(DemoTypingPanel)

    Handle<InputField> NameInput;
    Handle<Text> Greeting;
    Handle<Button> CloseBtn;

    static constexpr auto Fields() {
        return json::Fields(UIInterface::Fields(), json::Field("NameInput", &DemoTypingPanel::NameInput),
                            json::Field("Greeting", &DemoTypingPanel::Greeting),
                            json::Field("CloseBtn", &DemoTypingPanel::CloseBtn));
    }

protected:
    void Start() override;

private:
    void OnNameSubmitted(const std::string& name);
};

}  // namespace engine
