#pragma once
#include <array>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/ui/FontStyle.h"

namespace engine {

class Resources;

// The faces UI text is drawn in, loaded through the engine's resources at first use. A face that
// cannot be loaded (no resources, or a missing file, which the resources log once) has fixed metrics,
// so text still lays out.
class UiFonts {
public:
    // Where faces not loaded yet come from; none: fixed metrics.
    void SetSource(Resources* resources) { source_ = resources; }
    const FontRef& Get(FontStyle style);
    // The face loaded for style so far; none before its first use with a source.
    const FontRef& Loaded(FontStyle style) const { return faces_[Index(style)]; }

    // "Fonts/DejaVuSans", "Fonts/DejaVuSans-Bold".
    static std::string_view PathOf(FontStyle style);

private:
    static size_t Index(FontStyle style);

    Resources* source_ = nullptr;
    std::array<FontRef, kFontStyleCount> faces_;
    FontRef fixed_;  // while there is no source
};

}  // namespace engine
