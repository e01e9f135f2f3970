/*
 * Gives each test an engine with input, UI, content and 3D scene support, and draws it into a
 * picture whose pixels can be read. A test fills the scene with the Add helpers, calls Capture and
 * then looks at the result with At or Count. The renderer is shared between tests while the engine
 * is new for each, so scene objects do not carry over.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "support/ShippedFonts.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/InstallScene3d.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlOffscreenRenderer.h"

namespace platform::sdl::test {

struct Rgba {
    int r, g, b, a;
};

// An engine with a small screen (a quarter of the canvas reference size) and the game's content (its
// fonts), rendered offscreen. One GL context serves all tests of the binary.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kScreen{270, 480};

    // Built on the first call and then kept, including a null result, so a failed attempt is not
    // repeated for every test. The probe engine only serves to find out whether Attach works and
    // is gone when the lambda ends; Capture later passes the test's own engine.
    static SdlOffscreenRenderer* Renderer() {
        static std::unique_ptr<SdlOffscreenRenderer> renderer = [] {
            auto r = std::make_unique<SdlOffscreenRenderer>();
            engine::Engine probe;
            return r->Attach(probe) ? std::move(r) : nullptr;
        }();
        return renderer.get();
    }

    RenderFixture() : input(engine.AddSystem<engine::Input>()), ui(engine.AddSystem<engine::UiSystem>()) {
        input.SetScreenSize(kScreen);
        engine::Resources::Install(engine, ShippedContent());
        engine::InstallScene3d(engine);
    }

    // A fatal failure here makes GoogleTest skip the test body, which is why Capture can use
    // Renderer() without a null check.
    void SetUp() override {
        if (Renderer() == nullptr) GTEST_FAIL() << "no offscreen GL ES 3 context (Mesa and SDL's offscreen driver)";
    }

    engine::Picture Capture() { return Renderer()->Capture(engine); }

    static Rgba At(const engine::Picture& p, int x, int y) {
        // Rows follow each other without padding, four bytes to a pixel: in a picture 270 wide,
        // (2, 1) starts at byte (270 + 2) * 4 = 1088. There is no range check, so x and y must lie
        // inside the picture.
        const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
        return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
    }

    // Pixels in [x0, x1) x [y0, y1) for which the test holds.
    template <class Test>
    static int Count(const engine::Picture& p, int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += test(At(p, x, y)) ? 1 : 0;
        }
        return n;
    }

    // A camera at (0, 1, -5) looking along +z.
    engine::Camera& AddCamera() {
        engine::Object* o = engine.scene().CreateObject("Main Camera");
        o->transform().SetPosition({0, 1, -5});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->isMain = true;
        return *camera;
    }

    engine::RenderSettings& AddSettings() {
        engine::Object* o = engine.scene().CreateObject("Environment");
        return *o->AddComponent<engine::RenderSettings>();
    }

    // Sets only the position and colour; the shape is whatever mesh a new MeshRenderer starts
    // with.
    engine::MeshRenderer& AddBox(glm::vec3 position, engine::Color colour) {
        engine::Object* o = engine.scene().CreateObject("Box");
        o->transform().SetPosition(position);
        auto* renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->material().color = colour;
        return *renderer;
    }

    engine::Object* AddCanvas(const std::string& name, int sortingOrder) {
        engine::Object* o = engine.scene().CreateObject(name);
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return o;
    }

    // An element anchored at the canvas's top-left corner; position and size in canvas units, y up.
    engine::Object* AddElement(engine::Object* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        engine::Object* o = engine.scene().CreateObject(name, parent);
        auto* rect = o->AddComponent<engine::RectTransform>();
        // With both anchors and the pivot at the top left, the position runs from the parent's
        // corner to the element's own, and sizeDelta is the whole size. As y points up, {20, -40}
        // lies 20 to the right of the corner and 40 below it.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return o;
    }

    static engine::PictureRef Solid(engine::Color c, int w = 4, int h = 4) {
        auto p = std::make_shared<engine::Picture>();
        p->path = "solid";
        p->width = w;
        p->height = h;
        for (int i = 0; i < w * h; ++i) {
            // Adding 0.5 rounds to the nearest byte instead of down, so 0.5 becomes 128. Channels
            // must lie in 0 to 1 to fit a byte.
            for (float v : {c.r, c.g, c.b, c.a}) p->rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
        }
        return p;
    }

    // Must stay declared before the two references: members are initialised in this order, and
    // both are obtained from the engine.
    engine::Engine engine;
    engine::Input& input;
    engine::UiSystem& ui;
};

}  // namespace platform::sdl::test
