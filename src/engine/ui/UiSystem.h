#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/KeyboardEvent.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/Gui.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/OpaqueRegions.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiFonts.h"

namespace engine {

class Component;
class Engine;
class Graphic;
class InputField;
class Object;
class Scene;

// Routes the frame's pointer events to the UI, runs the immediate-mode label pass and builds the
// draw list. Add it after Input.
//
// A press goes to the topmost raycast target under the pointer (layers by sorting order, then tree
// order) and from there to the first live PointerHandler on it or its ancestors; that handler keeps
// the press: drags go to it, it gets one exit when the pointer leaves its rectangle, its release
// wherever the pointer is, and a click when the release lands on it again. A pointer that leaves the
// window ends the press: exit, release, no click. A press that moves far enough below a handler
// that takes drags from its children is handed over to it (see PointerHandler); wheel events go to
// the nearest handler taking them at or above the raycast target under the pointer.
//
// A press on an interactable input field focuses it (UiFocus); a press anywhere else ends the edit.
// Keys and typed text go to the focused field after the pointer events, Tab moving the focus; Escape
// ends the edit or, with nothing being edited, is the back key (BackHandler). While a field is
// edited, Input's text input target says where it is, so the window starts its text input.
class UiSystem : public FrameSystem {
public:
    void OnInput(Engine& engine) override;
    void OnLateUpdate(Engine& engine) override;
    void OnDraw(Engine& engine) override;

    // Routes one event as if it had come in this frame.
    void Route(Engine& engine, const PointerEvent& event);
    // The graphic that a press at the screen point would hit, or none.
    Graphic* Raycast(Engine& engine, glm::vec2 screenPoint);

    // The canvases, immediate-mode labels and 3D labels of this frame, for the renderer; quads that
    // later opaque ones hide entirely are left out.
    void BuildDrawList(Engine& engine, UiDrawList& out);
    // The canvases as they stand now: what a draw would show and a press would hit.
    const CanvasLayers& CollectLayers(Engine& engine);

    // Labels drawn in the last immediate-mode pass.
    const std::vector<GuiLabel>& guiLabels() const { return labels_; }
    [[nodiscard]] bool guiPassOpen() const { return guiPassOpen_; }
    void AddGuiLabel(GuiLabel label);

    // The input field being edited, which typed text goes to; a press anywhere else clears it.
    InputField* focusedInput() const;
    UiFocus& focus() { return focus_; }

    // Routes one keyboard event as if it had come in this frame.
    void RouteKeyboard(Engine& engine, const KeyboardEvent& event);
    // Offers the back key to the live back handlers, top first; whether one took it.
    [[nodiscard]] bool OfferBack(Engine& engine);

    CanvasViewport viewport(const Engine& engine) const;
    // The faces text is laid out and drawn in, from the engine's resources.
    UiFonts& fonts(const Engine& engine);

private:
    struct Press {
        int pointerId = 0;
        Handle<Component> handler;
        Handle<Object> area;  // whose rectangle the pointer must stay in
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool exited = false;
        Handle<Component> dragTaker;  // the handler above that would take this press's drag
        bool handedOver = false;
    };

    void OnPress(Engine& engine, const PointerEvent& event);
    void OnMove(Engine& engine, const PointerEvent& event);
    void OnRelease(Engine& engine, const PointerEvent& event);
    void OnWindowExit(const PointerEvent& event);
    void OnWheel(Engine& engine, const PointerEvent& event);
    // Hands the press over to its drag taker once it has moved far enough; false when it stays.
    [[nodiscard]] bool HandOverDrag(Engine& engine, int pointerId, const PointerData& data);
    // The live handler of the press of that pointer, or none.
    PointerHandler* PressHandlerOf(int pointerId);
    void EndPress(size_t index, const PointerData& data, bool allowClick, Engine* engine);
    Press* FindPress(int pointerId);
    size_t PressIndex(int pointerId) const;
    Component* HandlerFor(Engine& engine, glm::vec2 screenPoint);
    PointerData DataFor(const Press& press, glm::vec2 position) const;
    // The keyboard part of a frame: the events in order, then where text input goes.
    void RouteKeyboardEvents(Engine& engine, Input& input);
    // A press that hit `hit` and goes to handler (either may be none) moves the focus; whether both
    // are still there afterwards.
    [[nodiscard]] bool FocusOnPress(Graphic* hit, Component* handler);

    CanvasLayers layers_;
    OpaqueRegions opaqueRegions_;
    std::vector<Press> presses_;
    std::vector<GuiLabel> labels_;
    UiFonts fonts_;
    UiFocus focus_;
    bool guiPassOpen_ = false;
};

}  // namespace engine
