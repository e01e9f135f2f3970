#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where a UI element sits inside its parent's rectangle, in canvas units with y up. The anchors are
// fractions of the parent's rectangle; when they coincide, sizeDelta is the element's size, when they
// differ it is added to the distance between them. The pivot (a fraction of the element's own
// rectangle) is placed at the anchor point plus anchoredPosition. The object's transform scale
// scales the element about its pivot; rotation and position of the transform do not apply.
class RectTransform : public Component {
public:
    ENGINE_COMPONENT(RectTransform)

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static constexpr auto Fields() {
        return json::Fields(json::Field("anchorMin", &RectTransform::anchorMin),
                            json::Field("anchorMax", &RectTransform::anchorMax),
                            json::Field("pivot", &RectTransform::pivot),
                            json::Field("anchoredPosition", &RectTransform::anchoredPosition),
                            json::Field("sizeDelta", &RectTransform::sizeDelta));
    }

    // Stretches over the whole parent rectangle.
    void SetStretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
        anchoredPosition = {0.0f, 0.0f};
    }

    // The element's rectangle in canvas units, and on the screen in pixels (screen size of the current
    // engine's Input); none when the object is not under a canvas.
    [[nodiscard]] std::optional<UiRect> canvasRect() const;
    [[nodiscard]] std::optional<UiRect> screenRect() const;
};

}  // namespace engine
