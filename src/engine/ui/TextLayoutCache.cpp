/*
 * Keeps one layout and redoes it only when an input differs.
 */
#include "engine/ui/TextLayoutCache.h"

namespace engine {

const LaidOutText& TextLayoutCache::Get(const FontRef& font, std::string_view text, glm::vec2 rectPixels,
                                        const TextSettings& settings) {
    // The count check stops a new cache from matching its own default values. The returned
    // reference shows the new result after a later miss.
    if (layouts_ > 0 && font == font_ && rectPixels == rect_ && settings == settings_ && text == text_) return result_;
    font_ = font;
    text_.assign(text);
    rect_ = rectPixels;
    settings_ = settings;
    result_ = font ? TextLayout::Layout(*font, text, rectPixels, settings) : LaidOutText{};
    ++layouts_;
    return result_;
}

}  // namespace engine
