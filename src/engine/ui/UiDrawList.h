#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiRect.h"

namespace engine {

// One thing to draw on top of the 3D view, in screen pixels (top-left origin, y down).
struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    UiRect rect;
    Color color = Color::White();

    // Quad: the picture (none: a plain coloured quad) and the part of it shown, u right and v down
    // from its top-left corner. Horizontal and vertical fills are already cut into rect and uv; a
    // radial fill keeps the whole rect and the renderer shows fillAmount of it, turning from
    // fillOrigin, clockwise or not.
    PictureRef picture;
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: a run of the list's text buffer, its size in pixels and its place in rect.
    size_t textOffset = 0;
    size_t textLength = 0;
    float fontSize = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// A 3D text label to draw facing the camera at a world position.
struct WorldTextItem {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    Color color = Color::White();
    size_t textOffset = 0;
    size_t textLength = 0;
    int fontSize = 0;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
};

// What the UI draws in one frame: canvas items bottom to top (immediate-mode labels last, on top)
// and the 3D labels. Texts live in one buffer so that a frame allocates nothing once warmed up.
class UiDrawList {
public:
    std::vector<UiDrawItem> items;
    std::vector<WorldTextItem> worldTexts;

    void Clear() {
        items.clear();
        worldTexts.clear();
        text_.clear();
    }
    std::string_view TextOf(const UiDrawItem& item) const { return Run(item.textOffset, item.textLength); }
    std::string_view TextOf(const WorldTextItem& item) const { return Run(item.textOffset, item.textLength); }
    // Appends a text to the buffer; returns its offset.
    size_t AddText(std::string_view text) {
        const size_t offset = text_.size();
        text_.append(text);
        return offset;
    }

private:
    std::string_view Run(size_t offset, size_t length) const { return std::string_view(text_).substr(offset, length); }

    std::string text_;
};

}  // namespace engine
