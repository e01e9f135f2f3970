#pragma once
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "runner/GamingInput.h"

// The in-game screen ("UI/GamingUI"): the level number and the touch surface, its child "GamingInput".
// Show and Hide do nothing; the level controller opens it with Init and closes it at the end line.
class GamingUI : public UIInterface {
public:
    ENGINE_COMPONENT(GamingUI)

    engine::Handle<engine::Text> textLevel;

    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("textLevel", &GamingUI::textLevel).Optional());
    }

    // Begins steering from screen x, the finger that pressed the start button.
    void Init(float x);
    void Show() override {}
    void Hide() override {}

    GamingInput* gamingInput() const { return _gamingInput.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<GamingInput> _gamingInput;
};
