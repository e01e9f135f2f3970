#pragma once

namespace platform::sdl {

// One vertex of the UI pipeline, as uploaded.
struct UiVertex {
    float position[3];
    float uv[2];
    float colour[4];
};

}  // namespace platform::sdl
