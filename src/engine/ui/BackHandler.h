#pragma once

namespace engine {

// Implemented by components that can take the back key: the phone's back button, Escape in the
// window. While an input field is being edited the key only ends the edit. Otherwise the UI offers it
// to the live handlers from the top of the draw order down (canvas layers by sorting order, then
// reverse tree order within a layer, so a child before its parent) and stops at the first that takes
// it. A handler that declines lets the key pass to the ones below: the topmost panel that says it
// closes on back is the one that closes, whatever lies above it. When none takes it, nothing happens.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    // Whether the key was taken.
    [[nodiscard]] virtual bool HandleBack() = 0;
};

}  // namespace engine
