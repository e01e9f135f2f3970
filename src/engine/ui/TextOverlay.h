#pragma once
#include <optional>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiDrawList;

// A label as it is drawn now: its layout (pixels from the rectangle's top-left corner), its screen
// rectangle, and the text, face and settings it was laid out from. The layout belongs to the label
// and holds until the label lays out again.
struct LaidOutLabel {
    const LaidOutText& laid;
    UiRect rect;
    std::string_view text;
    FontRef font;
    TextSettings settings;
};

// Draws around a label's glyphs and may scroll them sideways: an input field puts its selection
// behind the glyphs and its caret in front, and scrolls a long single line to keep the caret in view.
// Set on a label with Text::SetOverlay; only a live overlay is asked.
class TextOverlay {
public:
    virtual ~TextOverlay() = default;
    // Whether the label is laid out as one line per paragraph whatever its own overflow says.
    [[nodiscard]] virtual bool OneLine() const = 0;
    // Pixels the glyphs move left, or none to draw them as laid out. With a scroll, glyphs that then
    // stick out of the rectangle sideways are left out (the label is one line).
    [[nodiscard]] virtual std::optional<float> HorizontalScroll(const LaidOutLabel& label) = 0;
    virtual void AppendBehindGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) = 0;
    virtual void AppendInFrontOfGlyphs(const LaidOutLabel& label, float scroll, UiDrawList& out) = 0;
};

}  // namespace engine
