#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextLayoutCache.h"
#include "engine/ui/TextOverflow.h"
#include "engine/ui/TextOverlay.h"

namespace engine {

// A UTF-8 text label drawn in its rectangle. Labels do not take pointer input unless asked, so the
// caption of a button never takes the button's press.
//
// Sizes are in the label's own units (canvas units at scale 1):
// - fontSize: one em; fontStyle: "Normal" or "Bold" (DejaVu Sans, Fonts/DejaVuSans[-Bold]);
// - alignment: where the lines sit in the rectangle; lineSpacing: baseline to baseline, in the
//   font's line heights;
// - horizontalOverflow: "Wrap" (at spaces, the default) or "Overflow" (one line per paragraph);
// - verticalOverflow: "Overflow" (lines run past the bottom, the default), "Truncate" (lines that
//   do not fit are left out) or "Ellipsis" (as Truncate, and the last line shown, or any line
//   shown that is too wide, ends in "…");
// - bestFit: the largest whole size from minFontSize to maxFontSize at which the text fits its
//   rectangle (wrapped when it wraps), instead of fontSize;
// - outlineColor, outlineWidth: an outline around the glyphs (0: none), for numbers over the 3D view.
class Text : public Graphic, public LayoutSource {
public:
    ENGINE_COMPONENT(Text)

    Text() {
        color = Color{0.196f, 0.196f, 0.196f, 1.0f};
        raycastTarget = false;
    }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    Color outlineColor = Color{0.1f, 0.1f, 0.15f, 1.0f};
    float outlineWidth = 0.0f;

    // The layout settings for pixelsPerUnit screen pixels per unit of the label.
    TextSettings Settings(float pixelsPerUnit = 1.0f) const;
    // The width of the text on one line per paragraph, and its height when wrapped at width, in the
    // label's units at fontSize (measured with the current engine's fonts).
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // Asks layouts for its preferred width, and its preferred height at the width it gets.
    LayoutSize AskedSize(int axis, glm::vec2 size) const override;

    void AppendDrawItems(const UiDrawContext& context, UiDrawList& out) override;
    // Layouts made for drawing so far; a label that does not change is laid out once.
    int layoutCount() const { return layout_.layoutCount(); }

    // The component (one implementing TextOverlay) that draws around the glyphs; set by code, such as
    // the input field that shows its text here. None: plain drawing.
    void SetOverlay(Handle<Component> overlay) { overlay_ = std::move(overlay); }
    // The label laid out as it would be drawn now, with the current engine's UI; none when it is not
    // under a canvas or there is no UI.
    [[nodiscard]] std::optional<LaidOutLabel> LayOutNow();

    static constexpr auto Fields() {
        return json::Fields(
            Graphic::Fields(), json::Field("text", &Text::text), json::Field("fontSize", &Text::fontSize),
            json::Field("fontStyle", &Text::fontStyle), json::Field("alignment", &Text::alignment),
            json::Field("lineSpacing", &Text::lineSpacing),
            json::Field("horizontalOverflow", &Text::horizontalOverflow),
            json::Field("verticalOverflow", &Text::verticalOverflow), json::Field("bestFit", &Text::bestFit),
            json::Field("minFontSize", &Text::minFontSize), json::Field("maxFontSize", &Text::maxFontSize),
            json::Field("outlineColor", &Text::outlineColor), json::Field("outlineWidth", &Text::outlineWidth));
    }

private:
    glm::vec2 Measured(float maxWidth) const;
    TextOverlay* LiveOverlay() const;
    TextSettings DrawSettings(float pixelsPerUnit, const TextOverlay* overlay) const;
    void AppendGlyphs(const LaidOutLabel& label, std::optional<float> scroll, UiDrawList& out) const;

    TextLayoutCache layout_;
    Handle<Component> overlay_;
};

}  // namespace engine
