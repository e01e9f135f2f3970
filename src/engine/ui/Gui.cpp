#include "engine/ui/Gui.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Gui::Label(const UiRect& rect, std::string_view text, Color color, int fontSize) {
    UiSystem* ui = UiSystem::Current();
    if (!ui || !ui->guiPassOpen()) return;
    ui->AddGuiLabel({rect, std::string(text), color, fontSize});
}

}  // namespace engine
