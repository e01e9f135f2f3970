/*
 * Connects the name field's submit event to the greeting text, and the close button to the
 * inherited Close. If one of the three handles is unset, Start logs it and connects nothing.
 */
#include "DemoTypingPanel.h"

#include "engine/core/Log.h"

namespace engine {

void DemoTypingPanel::Start() {
    if (!NameInput || !Greeting || !CloseBtn) {
        Log::Error("Demo: DemoTypingPanel needs its name field, greeting and close button");
        return;
    }
    NameInput->onSubmit.AddListener(this, &DemoTypingPanel::OnNameSubmitted);
    CloseBtn->onClick.AddListener(this, &DemoTypingPanel::Close);
}

void DemoTypingPanel::OnNameSubmitted(const std::string& name) {
    Greeting->text = name.empty() ? "Who are you?" : "Hello, " + name + "!";
    Log::Info("Demo: greeted \"" + name + "\"");
}

}  // namespace engine
