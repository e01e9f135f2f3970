#pragma once
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Object;
class ToggleGroup;

// An on/off switch: a click turns it over while interactable. graphic (a checkmark or a knob) is
// enabled only while it is on, target (a tab's page) active only while it is on. In a group at most
// one toggle is on (see ToggleGroup). onValueChanged runs with the new value when it changes.
class Toggle : public Selectable {
public:
    ENGINE_COMPONENT(Toggle)

    Handle<Graphic> graphic;
    Handle<Object> target;
    UiEvent<bool> onValueChanged;

    ToggleGroup* group() const { return group_.get(); }
    // Leaves its group for another (none: no group); one that is on turns the new group's others off.
    void SetGroup(ToggleGroup* group);

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Turns it on or off, the group's rules kept: turning one on turns the others of its group off;
    // the last one on in a group that does not allow switching off stays on.
    void SetIsOn(bool on) { Set(on, true); }
    // The same without running any change handler, its own or the others' in the group.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerData& data) override;
    // True only while a click on this toggle runs its change handlers (a copied row's toggle also
    // carries its original's handlers; they tell the two apart by this).
    [[nodiscard]] bool clicking() const { return clickDepth_ > 0; }
    void CopyCodeStateFrom(const Component& original) override;

    static constexpr auto Fields() {
        return json::Fields(Selectable::Fields(), json::Field("isOn", &Toggle::isOn_),
                            json::Field("graphic", &Toggle::graphic).Optional(),
                            json::Field("target", &Toggle::target).Optional(),
                            json::Field("group", &Toggle::group_).Optional());
    }

protected:
    // Shown as loaded, and again before the first frame for toggles set up by code.
    void Awake() override { Show(); }
    void Start() override { Show(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Show();
    void JoinGroup();

    Handle<ToggleGroup> group_;
    bool isOn_ = false;
    int clickDepth_ = 0;
};

}  // namespace engine
