#pragma once
#include "engine/core/Engine.h"
#include "engine/json/Field.h"

// Holds hand-placed pickups of a level resource as its children and, when it first becomes active,
// replaces each with a fresh "Prefab/Money" of the same value at the same place.
class MoneyTool : public engine::Component {
public:
    ENGINE_COMPONENT(MoneyTool)

    static constexpr auto Fields() { return engine::json::Fields(); }

protected:
    void Start() override;
};
