/*
 * Holds its toggles by handle in the order they joined, and applies the one-on rule to those that
 * are active and enabled. Toggles join and leave as they are enabled and disabled; Toggle::Set
 * asks AnyOtherOn before switching off and calls TurnOthersOff after switching on.
 * EnsureValidState settles the group as a whole, at Start and at later joins.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const Handle<Toggle>& h : toggles_) {
        if (Toggle* t = h.get(); t && t->isActiveAndEnabled()) live.push_back(t);
    }
    return live;
}

void ToggleGroup::Start() {
    started_ = true;
    EnsureValidState();
}

void ToggleGroup::Join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    for (const Handle<Toggle>& h : toggles_) {
        if (h.get() == &toggle) return;
    }
    toggles_.push_back(toggle.handleAs<Toggle>());
    // Before Start nothing is forced on: the first toggle to join would be turned on although one
    // joining after it may already be on.
    if (started_ && enabled()) EnsureValidState();
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : Live()) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    const std::vector<Toggle*> live = Live();
    return std::any_of(live.begin(), live.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::TurnOthersOff(const Toggle* on, bool notify) {
    // Handlers run on the way may destroy toggles or the group: a copy, each looked up live.
    const std::vector<Handle<Toggle>> toggles = toggles_;
    for (const Handle<Toggle>& h : toggles) {
        Toggle* t = h.get();
        if (!t || t == on || !t->isOn() || !t->isActiveAndEnabled()) continue;
        // Written directly because Toggle::Set refuses to switch off the last one on unless
        // allowSwitchOff, which would stop SetAllTogglesOff.
        t->isOn_ = false;
        t->Show();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOthersOff(nullptr, notify); }

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> live = Live();
    if (live.empty()) return;
    Toggle* on = ActiveToggle();
    if (!on && !allowSwitchOff) {
        // Goes through Toggle::Set, so its change handlers run.
        live.front()->SetIsOn(true);
        return;
    }
    if (on) TurnOthersOff(on, true);
}

}  // namespace engine
