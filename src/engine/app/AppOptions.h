#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/app/Settings.h"
#include "engine/core/Platform.h"

namespace engine {

// What the hipporun command line asks for.
struct AppOptions {
    bool headless = false;
    // Automation script file; "-" reads commands from standard input. Empty: no script.
    std::string script;
    std::filesystem::path contentDir;
    std::string startScene = "Demo";
    std::optional<uint32_t> seed;
    // Headless: the fixed frame rate. Desktop: the cap.
    int framesPerSecond = 60;
    // Headless: the screen. Desktop: the window's size is windowSize (--size sets both).
    glm::ivec2 screenSize{1080, 1920};
    glm::ivec2 windowSize{540, 960};
    // --screenshot-at SECONDS FILE: a PNG of the frame at that game time. Headless without a script
    // the run ends after it; a window keeps running.
    struct TimedScreenshot {
        double seconds = 0.0;
        std::filesystem::path file;
    };
    std::optional<TimedScreenshot> screenshotAt;
    // The phone platform the game believes it runs on (tests reach the Android and iOS branches).
    PlatformKind platformKind = PlatformKind::Other;
    // Headless without a script: how many frames to run (0: until stopped). The desktop runs until closed.
    long long frames = 600;
    SettingsFlags settings;
};

// The result of reading the command line: options to run with, or an exit code with a message
// (help text on stdout with code 0, a usage error on stderr with code 2).
struct CommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string message;

    static CommandLine Parse(int argc, const char* const* argv, std::filesystem::path defaultContentDir);
};

// "1080x1920" -> {1080, 1920}; none unless both are whole numbers in 1..16384.
[[nodiscard]] std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

}  // namespace engine
