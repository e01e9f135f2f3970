/*
 * Gives UI tests a small running engine with a canvas, builders for elements on it and simulated
 * pointer input. Events pushed into Input are handled when Frame() runs the engine, and handlers
 * attached by the builders append to one shared log. Tests then compare that log to see what was
 * called and in which order.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

// Writes every pointer call it gets as "name:call" into a shared log.
class PointerRecorder : public Component, public PointerHandler {
public:
    ENGINE_COMPONENT(PointerRecorder)
    std::vector<std::string>* log = nullptr;
    // Overwritten by each drag, so it holds the latest delta and not a sum.
    glm::vec2 lastDelta{0.0f};

    void OnPointerDown(const PointerData&) override { Write("down"); }
    void OnPointerUp(const PointerData&) override { Write("up"); }
    void OnPointerClick(const PointerData&) override { Write("click"); }
    void OnPointerExit(const PointerData&) override { Write("exit"); }
    void OnDrag(const PointerData& d) override {
        lastDelta = d.delta;
        Write("drag");
    }

private:
    // The log pointer must be set before the first event arrives; RecorderElement does so.
    void Write(const char* call) { log->push_back(gameObject().name() + ":" + call); }
};

// An engine with Input and UiSystem and one full-screen canvas "UI".
class UiFixture : public ::testing::Test {
protected:
    // The engine hands back references to the systems it was given, which the fixture keeps for
    // pushing events and asking for the viewport.
    UiFixture() : input(engine.AddSystem<Input>()), ui(engine.AddSystem<UiSystem>()) {
        canvas = engine.scene().CreateObject("UI");
        canvas->AddComponent<Canvas>();
    }

    // An element placed by anchored position and size around a centre anchor.
    Object* Element(Object* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        Object* o = engine.scene().CreateObject(name, parent);
        auto* rect = o->AddComponent<RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return o;
    }
    Object* ImageElement(Object* parent, const std::string& name, glm::vec2 position = {0, 0},
                         glm::vec2 size = {200, 200}) {
        Object* o = Element(parent, name, position, size);
        o->AddComponent<Image>();
        return o;
    }
    // A button whose clicks are appended to `log` as its name.
    Button* ButtonElement(Object* parent, const std::string& name, glm::vec2 position = {0, 0},
                          glm::vec2 size = {200, 200}) {
        Object* o = ImageElement(parent, name, position, size);
        auto* button = o->AddComponent<Button>();
        // The name is copied into the handler, which outlives this call.
        button->onClick.AddListener([this, name] { log.push_back(name); });
        return button;
    }
    PointerRecorder* RecorderElement(Object* parent, const std::string& name, glm::vec2 position = {0, 0},
                                     glm::vec2 size = {200, 200}) {
        Object* o = ImageElement(parent, name, position, size);
        auto* recorder = o->AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }

    // Dereferences the result unchecked, so the object must have a place on the screen, as
    // elements made here do.
    glm::vec2 Center(const Object& o) { return *ScreenCenter(o, ui.viewport(engine)); }

    void Push(PointerEvent::Type type, glm::vec2 at) { input.Push({type, at, 0}); }
    void Frame() { engine.RunFrame(1.0 / 60.0); }
    // Press and release each get a frame of their own, so the press is handled before the release
    // arrives. A click therefore advances the engine by two frames, which also starts components
    // that have not started yet.
    void Click(glm::vec2 at) {
        Push(PointerEvent::Type::Press, at);
        Frame();
        Push(PointerEvent::Type::Release, at);
        Frame();
    }

    // Declared before input and ui because members are initialised in this order and both are
    // obtained from it.
    Engine engine;
    Input& input;
    UiSystem& ui;
    Object* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace engine::test
