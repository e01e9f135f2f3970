#pragma once
#include <functional>

#include "frame/UIInterface.h"

// A panel of the wallet onboarding chain: the opener sets `Complete` before Show, and each panel
// hands it on to the next; it is called once when onboarding is over, true when the player ended
// up logged in. The server check opens the first one through this type, found by type name.
class OnboardingPanel : public UIInterface {
public:
    std::function<void(bool)> Complete;
};
