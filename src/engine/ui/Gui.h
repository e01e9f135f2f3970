#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A label drawn by the immediate-mode pass; rect in screen pixels, top-left origin.
struct GuiLabel {
    UiRect rect;
    std::string text;
    Color color = Color::White();
    int fontSize = 14;
};

// Immediate-mode drawing for OnGUI. Calls made outside the OnGUI pass of a running frame draw nothing.
class Gui {
public:
    static void Label(const UiRect& rect, std::string_view text, Color color = Color::White(), int fontSize = 14);
};

}  // namespace engine
