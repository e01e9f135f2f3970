#pragma once
#include <functional>

#include "frame/UIRoot.h"

// The next panel of the onboarding chain: a fresh copy under the screen root that takes over the
// chain's completion and is shown. None, with the loader's log line, when it cannot be loaded.
template <class Panel>
Panel* OpenNextOnboardingPanel(const std::function<void(bool)>& complete) {
    UIRoot* root = UIRoot::Existing();
    Panel* next = root ? root->LoadUI<Panel>(UIRoot::PanelPath<Panel>()) : nullptr;
    if (!next) return nullptr;
    next->Complete = complete;
    next->Show();
    return next;
}
