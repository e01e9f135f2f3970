/*
 * Loads each face at first use and keeps it in its style's slot, with fixed metrics standing in
 * where loading is impossible.
 */
#include "engine/ui/UiFonts.h"

#include "engine/content/Resources.h"

namespace engine {

size_t UiFonts::Index(FontStyle style) {
    const auto index = static_cast<size_t>(style);
    return index < kFontStyleCount ? index : 0;
}

std::string_view UiFonts::PathOf(FontStyle style) {
    return style == FontStyle::Bold ? "Fonts/DejaVuSans-Bold" : "Fonts/DejaVuSans";
}

const FontRef& UiFonts::Get(FontStyle style) {
    FontRef& face = faces_[Index(style)];
    if (face) return face;
    // Not kept: resources installed later still get their chance.
    if (!source_) {
        if (!fixed_) fixed_ = Font::Fixed();
        return fixed_;
    }
    face = source_->LoadFont(PathOf(style));
    // Stored in the slot like a loaded face, so a missing file is not looked up at every call.
    if (!face) face = Font::Fixed();
    return face;
}

}  // namespace engine
