#pragma once
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

// The root of a UI tree. A canvas with no canvas above it covers the reference area (its own rect is
// ignored) and is drawn in order of sortingOrder, ties in hierarchy order. A canvas below another one
// is an ordinary element of it, unless overrideSorting is set: then its subtree forms its own layer,
// ordered among all layers by its sortingOrder.
class Canvas : public Component {
public:
    ENGINE_COMPONENT(Canvas)
    ENGINE_LISTED_BY_SCENE(Canvas)  // the UI finds them without walking the 3D world

    bool overrideSorting = false;
    int sortingOrder = 0;

    static constexpr auto Fields() {
        return json::Fields(json::Field("overrideSorting", &Canvas::overrideSorting),
                            json::Field("sortingOrder", &Canvas::sortingOrder));
    }
};

}  // namespace engine
