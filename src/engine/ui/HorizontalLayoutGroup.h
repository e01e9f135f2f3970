#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children in a row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    ENGINE_COMPONENT(HorizontalLayoutGroup)

    static constexpr auto Fields() { return LinearLayoutGroup::Fields(); }

protected:
    int Axis() const override { return 0; }
};

}  // namespace engine
