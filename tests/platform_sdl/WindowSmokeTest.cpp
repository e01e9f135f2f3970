#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform_sdl/XvfbServer.h"

namespace platform::sdl::test {
namespace {

TEST(WindowSmoke, WindowOnXvfbPresentsFramesAndTurnsClicksIntoPointerEvents) {
    if (!std::filesystem::exists("/usr/bin/Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL video already runs another driver in this process";
    XvfbServer server;
    ASSERT_TRUE(server.Start());
    setenv("DISPLAY", server.display().c_str(), 1);
    ASSERT_TRUE(SdlBackend::DisplayAvailable());

    engine::Engine engine;
    engine::Input& input = engine.AddSystem<engine::Input>();
    engine.AddSystem<engine::UiSystem>();
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* panel = engine.scene().CreateObject("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<engine::Image>()->color = {0, 0.5f, 1, 1};

    SdlBackendOptions options;
    options.windowSize = {270, 480};
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Attach(engine));
    EXPECT_EQ(input.screenSize(), glm::ivec2(270, 480));
    EXPECT_FALSE(backend.platform().headless());

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 200;
    SDL_PushEvent(&click);
    ASSERT_TRUE(backend.PumpEvents(engine));
    engine.RunFrame(backend.NextFrameSeconds());
    // The X server may add its own pointer motion; the click must be there as a press where it was.
    const auto& events = input.frameEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const engine::PointerEvent& e) {
        return e.type == engine::PointerEvent::Type::Press && e.position == glm::vec2(100, 200);
    }));
    backend.Present(engine);
    EXPECT_EQ(backend.presentedFrames(), 1);

    const auto file = std::filesystem::temp_directory_path() / "hr-window-smoke.png";
    ASSERT_TRUE(backend.WriteScreenshot(engine, file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.PumpEvents(engine));
}

}  // namespace
}  // namespace platform::sdl::test
