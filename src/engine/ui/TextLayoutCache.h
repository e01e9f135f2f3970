#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// The last layout of one label, kept while its font, text, rectangle size and settings stay the
// same, so a label that does not change is not laid out again each frame.
class TextLayoutCache {
public:
    const LaidOutText& Get(const FontRef& font, std::string_view text, glm::vec2 rectPixels,
                           const TextSettings& settings);
    // Layouts made so far.
    int layoutCount() const { return layouts_; }

private:
    FontRef font_;  // kept, so that its address names no other font later
    std::string text_;
    glm::vec2 rect_{0.0f};
    TextSettings settings_;
    LaidOutText result_;
    int layouts_ = 0;
};

}  // namespace engine
