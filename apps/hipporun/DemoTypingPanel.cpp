#include "DemoTypingPanel.h"

#include "engine/core/Log.h"

namespace engine {

void DemoTypingPanel::Start() {
    if (!NameInput || !Greeting) {
        Log::Error("Demo: DemoTypingPanel needs its name field and greeting");
        return;
    }
    NameInput->onSubmit.AddListener(this, &DemoTypingPanel::OnNameSubmitted);
}

void DemoTypingPanel::OnNameSubmitted(const std::string& name) {
    Greeting->text = name.empty() ? "Who are you?" : "Hello, " + name + "!";
    Log::Info("Demo: greeted \"" + name + "\"");
}

}  // namespace engine
