/*
 * Boots the game offline in a window, brings up the level 1 start screen and measures how long its
 * frames take. ShowLoggedInStartScreen needs an application that has already started;
 * StartScreenChild then runs one frame outside the measurement and times the rest. HubShown is
 * asked before and after the timed loop, so figures are printed only when the hub was up at both
 * ends. A failed step returns 1 before the result line is printed.
 */
#include "StartScreenBench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameChildOptions.h"
#include "GameWiring.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "frame/UIRoot.h"
#include "hub/NFT_Main.h"
#include "platform/sdl/SdlBackend.h"
#include "runner/Game.h"
#include "runner/MainUI.h"
#include "server/NFTServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kWindow{540, 960};
// Game time moves by this fixed step however long the frame really took, so a slow machine
// simulates the same frames as a fast one.
constexpr double kFrame = 1.0 / 60.0;

// A figure of /proc/self/status in KB: "VmHWM:" the peak resident memory, "VmRSS:" the current one.
long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        // stol skips the blanks after the key and stops at the unit, so the rest of the line needs
        // no trimming.
        if (line.compare(0, length, key) == 0) return std::stol(line.substr(length));
    }
    return -1;
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// The hub is up on the start screen: MainUI active with its NFT_Main shown.
bool HubShown() {
    UIRoot* root = UIRoot::Existing();
    MainUI* start = root ? root->FindUI<MainUI>() : nullptr;
    if (!start || !start->gameObject().activeInHierarchy()) return false;
    const UIInterface* hub = start->NFT_Main.get();
    return hub && hub->gameObject().activeInHierarchy();
}

}  // namespace

bool ShowLoggedInStartScreen(engine::Application& app) {
    if (!app.Step()) return false;
    engine::Engine& engine = app.engine();
    engine.scene().DestroyImmediate(engine.scene().Find("Init"));
    if (UIRoot* root = UIRoot::Existing()) root->HideSplash();
    NFTServer::Instance()->SetLoginData(EmailLoginData{});
    Game::CreateGame(1);
    return Game::Instance() != nullptr;
}

int StartScreenChild(const char* dataDir, int frames, const char* screenshot) {
    RegisterGameComponents();
    engine::AppOptions options = GameChildStart(dataDir);
    options.offline = true;
    platform::sdl::SdlBackend backend(GameChildWindow());
    engine::Application app(options, backend);
    app.SetGameSetup(SetUpGame);
    if (!app.Start([](const char*) { return std::optional<std::string>(); })) return 1;
    if (!ShowLoggedInStartScreen(app)) return 1;
    engine::Engine& engine = app.engine();
    engine.RunFrame(kFrame);
    backend.Present(engine);
    if (!HubShown()) {
        std::fprintf(stderr, "start screen: the start screen or its hub is not shown\n");
        return 1;
    }
    std::vector<double> ms, engineMs;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        engine.RunFrame(kFrame);
        // Splits the frame: up to here is the engine's part, and the total also includes Present.
        const auto ran = Clock::now();
        backend.Present(engine);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        engineMs.push_back(std::chrono::duration<double, std::milli>(ran - start).count());
    }
    // A frame count of zero or less ends here, which keeps the empty list away from Percentile.
    if (ms.empty() || !HubShown()) return 1;
    if (screenshot && !backend.WriteScreenshot(engine, screenshot)) return 1;
    fmt::print("{} {} {} {} {}\n", Percentile(ms, 0.5), Percentile(ms, 0.99), StatusKb("VmHWM:"), StatusKb("VmRSS:"),
               Percentile(engineMs, 0.5));
    std::fflush(stdout);
    return 0;
}
