#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Object;

// Tabs over pages. A tab bar is a ToggleGroup whose children are tab toggles, usually prefab
// instances; an instance's own references reach only inside it, so it cannot name its group or its
// page. Placed on an object above the bar and the pages, this puts the toggles among the bar's
// children (in child order, inactive ones included) into the bar's group and makes pages[i] the
// target of the i-th, shown while it is on. Without pages the tabs are only grouped.
class TabPages : public Component {
public:
    ENGINE_COMPONENT(TabPages)

    Handle<ToggleGroup> tabs;
    std::vector<Handle<Object>> pages;

    static constexpr auto Fields() {
        return json::Fields(json::Field("tabs", &TabPages::tabs), json::Field("pages", &TabPages::pages).Optional());
    }

protected:
    void Awake() override;
};

}  // namespace engine
