#pragma once
#include "engine/core/Engine.h"
#include "engine/json/Field.h"

// Marks the end line: the player wins when it touches an object that carries it.
class End : public engine::Component {
public:
    ENGINE_COMPONENT(End)

    static constexpr auto Fields() { return engine::json::Fields(); }
};
