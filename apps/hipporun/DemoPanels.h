#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

namespace engine {

// The engine demo's panel buttons: one shows the loading panel, one the no-network notice, each for
// a few seconds, so both can be seen before the game's own screens exist; the third opens the typing
// panel (Demo/TypingPanel), which stays until the back key closes it.
class DemoPanels : public Component {
public:
    ENGINE_COMPONENT(DemoPanels)

    // Named after the objects they bind to when the scene leaves them unset.
    Handle<Button> LoadingBtn;
    Handle<Button> NoNetBtn;
    Handle<Button> TypeBtn;
    double showSeconds = 2.5;

    static constexpr auto Fields() {
        return json::Fields(json::Field("LoadingBtn", &DemoPanels::LoadingBtn),
                            json::Field("NoNetBtn", &DemoPanels::NoNetBtn),
                            json::Field("TypeBtn", &DemoPanels::TypeBtn),
                            json::Field("showSeconds", &DemoPanels::showSeconds));
    }

protected:
    void Start() override;

private:
    void ShowLoading();
    void ShowNoNet();
    void ShowTyping();
    static Routine CloseAfter(double seconds, Handle<UIInterface> panel);
};

}  // namespace engine
