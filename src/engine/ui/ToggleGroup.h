#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on: the one turned on turns the others off. Unless allowSwitchOff,
// exactly one stays on: clicking the one that is on does nothing, and when the group starts with
// none on its first toggle is turned on (with several on, the first keeps it). Tabs are toggles of a
// group whose targets are their pages. Toggles join while they are enabled; one joining a started
// group that has none on, where one must be, is turned on.
class ToggleGroup : public Component {
public:
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyTogglesOn() const;
    // The first live toggle that is on, in the order they joined; none when all are off.
    Toggle* ActiveToggle() const;
    // Turns every toggle off, even where switching off is not allowed (before choosing a new one).
    void SetAllTogglesOff(bool notify = true);

    static constexpr auto Fields() { return json::Fields(json::Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)); }

protected:
    void Start() override;

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    // Turns off every toggle but `on` (none: all of them).
    void TurnOthersOff(const Toggle* on, bool notify);
    [[nodiscard]] bool AnyOtherOn(const Toggle& toggle) const;
    void EnsureValidState();
    std::vector<Toggle*> Live() const;

    std::vector<Handle<Toggle>> toggles_;
    bool started_ = false;
};

}  // namespace engine
