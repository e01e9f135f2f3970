#pragma once
#include "frame/UIInterface.h"

// The lose screen ("UI/LoseUI"): it shows from the moment it is loaded; Show, Hide and Close do
// nothing. Its restart button comes with the game screens.
class LoseUI : public UIInterface {
public:
    ENGINE_COMPONENT(LoseUI)

    static constexpr auto Fields() { return engine::json::Fields(); }

    void Show() override {}
    void Hide() override {}
    void Close() override {}
};
