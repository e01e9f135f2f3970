#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/AppOptions.h"
#include "engine/app/Backend.h"
#include "engine/app/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {

// The application loop: settings, data folder and log file, the engine with input, the backend's
// systems, content and UI, the start scene; then frames of events, RunFrame and present.
class Application {
public:
    // The backend must outlive the application.
    Application(AppOptions options, Backend& backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The game adds its own services here; it runs once the engine's systems are in place and before
    // the start scene is loaded.
    using GameSetup = std::function<void(Application&)>;
    void SetGameSetup(GameSetup setup) { gameSetup_ = std::move(setup); }

    // False with a log line when the settings, the data folder or the start scene are unusable.
    [[nodiscard]] bool Start(const EnvironmentLookup& environment = ProcessEnvironment());
    // One frame. False when the backend was closed.
    [[nodiscard]] bool Step();
    // Frames until the backend closes or, headless, the --frames count is reached (or, with
    // --screenshot-at, the screenshot is written: exit code 1 when it could not be). The exit code.
    int Run();

    // Whole frames that cover `seconds` of game time at the backend's frame length; `seconds` is
    // taken within 0 to kMaxScriptSeconds (scripts are checked for that before they run).
    long long FramesFor(double seconds) const;
    double frameSeconds() const { return frameSeconds_; }

    // Turns network reachability (device and HTTP) on or off.
    void SetOnline(bool online);
    // Scripted runs: each frame first waits until the HTTP requests in flight are answered.
    void SetSettleRequests(bool settle) { settleRequests_ = settle; }

    Engine& engine() { return *engine_; }
    Backend& backend() { return backend_; }
    Input& input() { return *input_; }
    const Settings& settings() const { return settings_; }
    const AppOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    [[nodiscard]] bool PrepareDataDir();
    void AddSystems();
    void TakeDueScreenshot();

    AppOptions options_;
    Backend& backend_;
    Settings settings_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
    Input* input_ = nullptr;
    double frameSeconds_ = 1.0 / 60.0;
    bool started_ = false;
    bool settleRequests_ = false;
    GameSetup gameSetup_;
    std::optional<bool> screenshotWritten_;  // set once the --screenshot-at time has come
};

}  // namespace engine
