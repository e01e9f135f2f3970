/*
 * Drives the SDL backend against a real window on a private X server. The scene is built first,
 * then the backend is attached to the engine. Events pushed to SDL's queue travel through
 * PumpEvents into the engine's Input, and Present draws the scene into the window. Screenshots
 * written to the temporary folder show what was drawn; the second test reads one back to check a
 * pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlBackend.h"
#include "platform_sdl/XvfbServer.h"

namespace platform::sdl::test {
namespace {

class WindowSmoke : public XvfbWindowTest {};

TEST_F(WindowSmoke, WindowOnXvfbPresentsFramesAndTurnsClicksIntoPointerEvents) {
    ASSERT_TRUE(SdlBackend::DisplayAvailable());

    engine::Engine engine;
    engine::Input& input = engine.AddSystem<engine::Input>();
    engine.AddSystem<engine::UiSystem>();
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* panel = engine.scene().CreateObject("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<engine::Image>()->color = {0, 0.5f, 1, 1};

    SdlBackendOptions options;
    options.windowSize = {270, 480};
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Attach(engine));
    // Attaching already passes the window size on to Input, before any event is pumped or frame
    // run.
    EXPECT_EQ(input.screenSize(), glm::ivec2(270, 480));
    EXPECT_FALSE(backend.platform().headless());

    SDL_Event click{};
    // SDL_PushEvent copies the event, so the local variable need not outlive the call.
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 200;
    SDL_PushEvent(&click);
    // Pumping has to come before RunFrame: it moves SDL's queue into Input, whose frameEvents are
    // read below.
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
    // A false result is how the backend tells its caller to end the loop.
    EXPECT_FALSE(backend.PumpEvents(engine));
}

// The frame under a freezing backdrop is copied out of the window's own framebuffer and back.
TEST_F(WindowSmoke, WhatLiesUnderAFreezingBackdropIsKeptFromTheWindowAndCopiedBack) {

    engine::Engine engine;
    engine.AddSystem<engine::Input>();
    engine.AddSystem<engine::UiSystem>();
    engine::Object* canvas = engine.scene().CreateObject("UI");
    canvas->AddComponent<engine::Canvas>();
    auto fullScreen = [&](const char* name) {
        engine::Object* o = engine.scene().CreateObject(name, canvas);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        return o->AddComponent<engine::Image>();
    };
    // The hub is created before the veil, so the veil is the later sibling and is drawn over it.
    engine::Image* hub = fullScreen("Hub");
    hub->color = {0, 0, 1, 1};
    engine::Image* veil = fullScreen("Veil");
    veil->color = {0, 0, 0, 0.5f};
    veil->freezeBehind = true;

    SdlBackendOptions options;
    options.windowSize = {270, 480};
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Attach(engine));
    // Emptied after Attach, so that the search for "video:" below sees just what the three
    // presents logged.
    engine::Log::ClearMemory();
    backend.Present(engine);
    backend.Present(engine);  // the same twice: kept
    // Changing the hub after two presents tells the kept copy from a fresh drawing: a redraw would
    // put red at the centre, the copy still holds blue.
    hub->color = {1, 0, 0, 1};  // a picture's change beneath freezes with the rest
    backend.Present(engine);
    EXPECT_FALSE(engine::Log::Contains("video:")) << "the driver refused a copy";

    const auto file = std::filesystem::temp_directory_path() / "hr-window-frozen.png";
    ASSERT_TRUE(backend.WriteScreenshot(engine, file));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes every pixel four bytes, whatever the file holds, and the index
    // below relies on that.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Rows come first, then the column: in a 270 by 480 image this is (240 * 270 + 135) * 4 = byte
    // 259740. The cast makes the product size_t before it is used as an offset.
    const unsigned char* centre = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 4;
    EXPECT_LT(centre[0], 20) << "red would be the hub drawn again";
    // Full blue under black at half opacity gives 255 * 0.5, about 128; the margin of 8 leaves
    // room for rounding. A redrawn red hub would instead give about 128 in channel 0.
    EXPECT_NEAR(centre[2], 128, 8) << "the kept blue under the veil";
    stbi_image_free(pixels);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform::sdl::test
