#pragma once
#include <filesystem>

namespace engine {

class Engine;

// A renderer that draws without a window, so a headless run can take screenshots. The desktop
// build provides one; the headless backend works without.
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;
    // Adds its drawing system to the engine; false (with a log line) when no context could be made.
    [[nodiscard]] virtual bool Attach(Engine& engine) = 0;
    // Writes the frame drawn last as a PNG file.
    [[nodiscard]] virtual bool WriteScreenshot(Engine& engine, const std::filesystem::path& file) = 0;
};

}  // namespace engine
