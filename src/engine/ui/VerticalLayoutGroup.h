#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children in a column, from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    ENGINE_COMPONENT(VerticalLayoutGroup)

    static constexpr auto Fields() { return LinearLayoutGroup::Fields(); }

protected:
    int Axis() const override { return 1; }
};

}  // namespace engine
