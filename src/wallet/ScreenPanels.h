#pragma once
#include <string_view>

#include "frame/UIInterface.h"

// Panels of other folders found by their type name anywhere under the screen root: the hub sits
// inside the start screen, not directly under the root, and this folder may not include its type.
struct ScreenPanels {
    // The first panel of that type in tree order that is not being closed; none when there is none.
    static UIInterface* Find(std::string_view typeName);
    // Calls Show on that panel when it exists (a refresh after the data behind it changed).
    static void Refresh(std::string_view typeName);
};
