#include "DemoClicker.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void DemoClicker::Start() {
    if (!button || !message) {
        Log::Error("Demo: DemoClicker needs a button and a message");
        return;
    }
    button->onClick.AddListener(this, &DemoClicker::OnClick);
}

void DemoClicker::OnClick() {
    ++clicks_;
    if (message) message->text = clicks_ == 1 ? "Clicked once" : "Clicked " + std::to_string(clicks_) + " times";
    Log::Info("Demo: button clicked " + std::to_string(clicks_));
}

}  // namespace engine
