#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnPointerClick(const PointerData&) {
    if (!IsInteractable()) return;
    // A handler may destroy this toggle at once: count down only while it is still there.
    const Handle<Component> self = handle();
    ++clickDepth_;
    SetIsOn(!isOn_);
    if (self) --clickDepth_;
}

void Toggle::CopyCodeStateFrom(const Component& original) {
    Selectable::CopyCodeStateFrom(original);
    if (const auto* from = dynamic_cast<const Toggle*>(&original)) onValueChanged = from->onValueChanged;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.get()) old->Leave(*this);
    group_ = newGroup ? newGroup->handleAs<ToggleGroup>() : Handle<ToggleGroup>();
    if (isActiveAndEnabled()) JoinGroup();
}

void Toggle::JoinGroup() {
    ToggleGroup* g = group_.get();
    if (!g) return;
    // One that joins while on wins over the others, as if it had just been turned on.
    if (isOn_ && g->enabled()) g->TurnOthersOff(this, true);
    g->Join(*this);
}

void Toggle::OnEnable() { JoinGroup(); }

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->Leave(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->enabled() && isActiveAndEnabled();
    if (!on && grouped && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
    isOn_ = on;
    Show();
    if (on && grouped) g->TurnOthersOff(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Show() {
    if (Graphic* shown = graphic.get()) shown->SetEnabled(isOn_);
    if (Object* page = target.get()) page->SetActive(isOn_);
}

}  // namespace engine
