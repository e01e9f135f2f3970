/*
 * Counts presses of one button and writes the running total to a label and the log; nothing is
 * counted until Start has attached the handler.
 */
#include "DemoClicker.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void DemoClicker::Start() {
    if (!ClickBtn || !Message) {
        Log::Error("Demo: DemoClicker needs a button and a message");
        return;
    }
    ClickBtn->onClick.AddListener(this, &DemoClicker::OnClick);
}

void DemoClicker::OnClick() {
    ++clicks_;
    if (Message) Message->text = clicks_ == 1 ? "Clicked once" : "Clicked " + std::to_string(clicks_) + " times";
    Log::Info("Demo: button clicked " + std::to_string(clicks_));
}

}  // namespace engine
