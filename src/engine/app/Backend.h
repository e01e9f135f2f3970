#pragma once
#include <filesystem>
#include <memory>

namespace engine {

class DeviceControls;
class Engine;
class Platform;

// What runs the frames: headless (fixed frame time, scripted input) or a desktop window.
// The application asks the backend for input and the length of each frame, runs the frame,
// and lets the backend present it.
class Backend {
public:
    virtual ~Backend() = default;
    // Adds the backend's systems (platform services, input, renderer) to the engine.
    [[nodiscard]] virtual bool Attach(Engine& engine) = 0;
    // Moves pending window or device events into the engine's Input. False when the user closed it.
    [[nodiscard]] virtual bool PumpEvents(Engine& engine) = 0;
    // Game seconds the next frame lasts (fixed headless; measured and capped on the desktop).
    virtual double NextFrameSeconds() = 0;
    // Shows the frame just drawn (swap buffers, pacing). Headless does nothing.
    virtual void Present(Engine& engine) = 0;
    virtual Platform& platform() = 0;
    // Renders the current frame into a PNG file; false (with a log line) when no renderer exists.
    [[nodiscard]] virtual bool WriteScreenshot(Engine& engine, const std::filesystem::path& file) = 0;
    // Device state that tests and scripts may change; none where the real device rules (desktop).
    virtual DeviceControls* deviceControls() { return nullptr; }
};

}  // namespace engine
