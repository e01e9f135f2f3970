#pragma once
#include "engine/json/Field.h"

namespace engine {

// Insets from the four sides of a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static constexpr auto Fields() {
        return json::Fields(json::Field("left", &RectOffset::left), json::Field("right", &RectOffset::right),
                            json::Field("top", &RectOffset::top), json::Field("bottom", &RectOffset::bottom));
    }
};

}  // namespace engine
