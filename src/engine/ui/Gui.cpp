/*
 * Queues a label on the current UiSystem while its GUI pass is open, copying the text so the
 * caller's view may end.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Gui::Label(const UiRect& rect, std::string_view text, Color color, int fontSize) {
    UiSystem* ui = Current<UiSystem>();
    if (!ui || !ui->guiPassOpen()) return;
    ui->AddGuiLabel({rect, std::string(text), color, fontSize});
}

}  // namespace engine
