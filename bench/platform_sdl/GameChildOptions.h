#pragma once
#include <glm/vec2.hpp>

#include "engine/app/AppOptions.h"
#include "platform/sdl/SdlBackend.h"

// What the game's child processes start as: hipporun in its start scene with the game's content, in
// an offscreen 540 x 960 window whose frames are not paced.
inline platform::sdl::SdlBackendOptions GameChildWindow() {
    platform::sdl::SdlBackendOptions desktop;
    desktop.windowSize = {540, 960};
    desktop.offscreen = true;
    desktop.fpsCap = 0;
    return desktop;
}

inline engine::AppOptions GameChildStart(const char* dataDir) {
    engine::AppOptions options;
    options.contentDir = HR_CONTENT_DIR;
    options.startScene = "Init";
    options.windowSize = GameChildWindow().windowSize;
    options.settings.dataDir = dataDir;
    return options;
}
