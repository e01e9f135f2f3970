#pragma once
#include "engine/core/Engine.h"

// Every screen is a panel with Show, Hide and Close. As a rule Show activates the panel's object,
// Hide deactivates it and Close destroys it; panels override where they do more or less.
class UIInterface : public engine::Component {
public:
    virtual void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void Close() { scene().Destroy(&gameObject()); }
};
