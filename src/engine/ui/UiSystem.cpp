/*
 * Turns a frame's input into calls on UI handlers, and the canvases into a draw list. Pointer
 * events are raycast against the collected layers; a press is then remembered in presses_ by
 * pointer id, so later moves and the release go to the handler that took it, not to whatever lies
 * under the pointer. Keyboard events come after the pointer events and act on the field held by
 * focus_. Handlers may change the tree or the presses in the middle of this, so the code keeps
 * handles and ids across such calls and looks things up again. Labels are accepted between
 * OnLateUpdate and OnDraw.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMesh3D.h"
#include "engine/ui/UiDrawClip.h"
#include "engine/ui/UiOcclusion.h"

namespace engine {

namespace {

// Gives null for a null, inactive or disabled component and for one that is not a PointerHandler,
// so callers can pass a handle's target straight in and test only the result.
PointerHandler* AsHandler(Component* c) {
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The first live handler on the object or its ancestors, so a caption never takes its button's press.
Component* FindHandler(Object* object) {
    for (Object* o = object; o; o = o->parent()) {
        Component* found = nullptr;
        o->ForEachComponent([&found](Component& c) {
            // The callback cannot stop the walk over the components, so the test of found is what
            // keeps the first match.
            if (!found && AsHandler(&c)) found = &c;
        });
        if (found) return found;
    }
    return nullptr;
}

// The nearest live handler at or above the pressed one's object, other than it, that takes drags from
// the handlers below it; none when the pressed one takes them itself.
Component* FindDragTaker(Component& pressed) {
    const PointerHandler* own = AsHandler(&pressed);
    // Having a threshold at all, even one of zero, is what marks a handler as a drag taker.
    if (own && own->ChildDragThreshold()) return nullptr;
    for (Object* o = &pressed.gameObject(); o; o = o->parent()) {
        Component* found = nullptr;
        o->ForEachComponent([&](Component& c) {
            const PointerHandler* h = &c == &pressed ? nullptr : AsHandler(&c);
            if (!found && h && h->ChildDragThreshold()) found = &c;
        });
        if (found) return found;
    }
    return nullptr;
}

// The nearest live handler at or above the object that takes the mouse wheel.
PointerHandler* FindWheelTaker(Object* object) {
    for (Object* o = object; o; o = o->parent()) {
        PointerHandler* found = nullptr;
        o->ForEachComponent([&found](Component& c) {
            PointerHandler* h = AsHandler(&c);
            if (!found && h && h->TakesWheel()) found = h;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

CanvasViewport UiSystem::viewport(const Engine& engine) const {
    const Input* input = engine.GetSystem<Input>();
    // Without an Input system there is no screen size to ask for, so the viewport is built for the
    // reference resolution.
    return CanvasViewport::ForScreen(input ? input->screenSize() : glm::ivec2(CanvasViewport::kReferenceResolution));
}

void UiSystem::OnInput(Engine& engine) {
    Input* input = engine.GetSystem<Input>();
    if (!input) return;
    // Handlers may push new events; those land in the next frame, so this list stays put.
    for (const PointerEvent& event : input->frameEvents()) Route(engine, event);
    // Keys come second, so a press that moves the focus decides which field this same frame's
    // typing reaches.
    RouteKeyboardEvents(engine, *input);
}

// Starts a new label pass. The old labels are dropped here and not in OnDraw, so they can still be
// read after the draw until the next late update.
void UiSystem::OnLateUpdate(Engine&) {
    labels_.clear();
    guiPassOpen_ = true;
}

// From here until the next OnLateUpdate, AddGuiLabel discards what it is given.
void UiSystem::OnDraw(Engine&) { guiPassOpen_ = false; }

void UiSystem::AddGuiLabel(GuiLabel label) {
    if (guiPassOpen_) labels_.push_back(std::move(label));
}

InputField* UiSystem::focusedInput() const { return focus_.field(); }

void UiSystem::Route(Engine& engine, const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::Press: OnPress(engine, event); break;
        case PointerEvent::Type::Move: OnMove(engine, event); break;
        case PointerEvent::Type::Release: OnRelease(engine, event); break;
        case PointerEvent::Type::Exit: OnWindowExit(event); break;
        case PointerEvent::Type::Wheel: OnWheel(engine, event); break;
    }
}

// Collects the layers anew for each query, since a handler may have changed the tree after the
// last one.
Graphic* UiSystem::Raycast(Engine& engine, glm::vec2 screenPoint) {
    layers_.Collect(engine.scene());
    return layers_.Raycast(viewport(engine).ToCanvas(screenPoint));
}

Component* UiSystem::HandlerFor(Engine& engine, glm::vec2 screenPoint) {
    Graphic* hit = Raycast(engine, screenPoint);
    return hit ? FindHandler(&hit->gameObject()) : nullptr;
}

UiSystem::Press* UiSystem::FindPress(int pointerId) {
    const size_t index = PressIndex(pointerId);
    return index < presses_.size() ? &presses_[index] : nullptr;
}

// Returns presses_.size() when the pointer has no press, so callers must compare before they
// index.
size_t UiSystem::PressIndex(int pointerId) const {
    for (size_t i = 0; i < presses_.size(); ++i) {
        if (presses_[i].pointerId == pointerId) return i;
    }
    return presses_.size();
}

// The delta runs from the last recorded position, not from the press point: with lastPosition (10,
// 10) and position (14, 9) it is (4, -1).
PointerData UiSystem::DataFor(const Press& press, glm::vec2 position) const {
    return {position, press.pressPosition, position - press.lastPosition, press.pointerId};
}

void UiSystem::OnPress(Engine& engine, const PointerEvent& event) {
    // A press without the release of the one before: that one ends without a click.
    if (size_t index = PressIndex(event.pointerId); index < presses_.size()) {
        // No engine is passed because a press ended this way never looks for a click target.
        EndPress(index, DataFor(presses_[index], event.position), false, nullptr);
    }
    Graphic* hit = Raycast(engine, event.position);
    Component* handler = hit ? FindHandler(&hit->gameObject()) : nullptr;
    // The focus moves before the handler hears of the press, and also when nothing was hit, so a
    // press on empty space ends an edit. If that destroyed the hit graphic or the handler, the
    // press is not recorded.
    if (!FocusOnPress(hit, handler) || !handler) return;

    Press press;
    press.pointerId = event.pointerId;
    press.handler = handler->handle();
    Object& owner = handler->gameObject();
    // The exit test uses the handler's own rectangle; a handler on an object without a
    // RectTransform falls back to the graphic that was hit.
    press.area = owner.GetComponent<RectTransform>() ? owner.handle() : hit->gameObject().handle();
    press.pressPosition = event.position;
    press.lastPosition = event.position;
    if (Component* taker = FindDragTaker(*handler)) press.dragTaker = taker->handle();
    // Stored before OnPointerDown runs, so events the handler routes from there already find the
    // press. The call itself uses the local copy, since such events may reallocate or shrink
    // presses_.
    presses_.push_back(press);
    if (PointerHandler* h = AsHandler(handler)) h->OnPointerDown(DataFor(press, event.position));
}

void UiSystem::OnMove(Engine& engine, const PointerEvent& event) {
    Press* press = FindPress(event.pointerId);
    if (!press) return;
    // Must come before lastPosition is updated, or the delta would always be zero.
    const PointerData data = DataFor(*press, event.position);
    press->lastPosition = event.position;
    // Handlers may end presses or start others, so nothing below keeps a reference into presses_.
    if (HandOverDrag(engine, event.pointerId, data)) return;
    press = FindPress(event.pointerId);
    if (!press) return;
    const Handle<Component> handler = press->handler;
    if (!press->exited) {
        const Object* area = press->area.get();
        const std::optional<UiRect> rect = area ? ScreenRect(*area, viewport(engine)) : std::nullopt;
        // An area that is gone or has no screen rectangle counts as left. The flag is set before
        // the call and not cleared when the pointer returns, so a handler gets one exit however
        // often the edge is crossed.
        if (!rect || !rect->Contains(event.position)) {
            press->exited = true;
            if (PointerHandler* h = AsHandler(handler.get())) h->OnPointerExit(data);
        }
    }
    // Drags go on outside the rectangle too. The handle is resolved again because OnPointerExit
    // may have destroyed the handler.
    if (PointerHandler* h = AsHandler(handler.get())) h->OnDrag(data);
}

bool UiSystem::HandOverDrag(Engine& engine, int pointerId, const PointerData& data) {
    Press* press = FindPress(pointerId);
    if (!press || press->handedOver) return false;
    PointerHandler* taker = AsHandler(press->dragTaker.get());
    const std::optional<float> threshold = taker ? taker->ChildDragThreshold() : std::nullopt;
    if (!threshold) return false;
    // The straight distance from the press point, divided by the scale so that the threshold does
    // not depend on the screen's resolution. With a scale of 2 and a threshold of 10, 20 pixels
    // give exactly 10 and the press stays; 21 give 10.5 and it is handed over.
    const float moved = glm::length(data.position - data.pressPosition) / viewport(engine).scale;
    if (moved <= *threshold) return false;

    const Handle<Component> pressed = press->handler;
    const bool exited = press->exited;
    // The whole entry is switched before the first handler call, since those calls may erase or
    // move it. Later moves and the release now go to the taker, and exited starts afresh against
    // the taker's rectangle.
    press->handler = press->dragTaker;
    press->area = press->dragTaker->gameObject().handle();
    press->exited = false;
    press->handedOver = true;
    // The old handler sees its press end like a cancelled one: an exit unless it already had one,
    // then the release, and no click.
    if (PointerHandler* h = AsHandler(pressed.get()); h && !exited) h->OnPointerExit(data);
    if (PointerHandler* h = AsHandler(pressed.get())) h->OnPointerUp(data);
    // Those handlers may have ended the press or destroyed the taker: look again before each call.
    if (PointerHandler* h = PressHandlerOf(pointerId)) h->OnBeginDrag(data);
    if (PointerHandler* h = PressHandlerOf(pointerId)) h->OnDrag(data);
    return true;
}

// Searches by id on each call, so the pointer it returns is good only until the next handler runs.
PointerHandler* UiSystem::PressHandlerOf(int pointerId) {
    const Press* press = FindPress(pointerId);
    return press ? AsHandler(press->handler.get()) : nullptr;
}

void UiSystem::OnWheel(Engine& engine, const PointerEvent& event) {
    Graphic* hit = Raycast(engine, event.position);
    PointerHandler* taker = hit ? FindWheelTaker(&hit->gameObject()) : nullptr;
    if (!taker) return;
    // No press stands behind a wheel event, so the press position equals the position and the
    // delta is zero; the movement is in the scroll amount.
    PointerData data{event.position, event.position, {0.0f, 0.0f}, event.pointerId, event.scrollDelta};
    taker->OnScroll(data);
}

void UiSystem::OnRelease(Engine& engine, const PointerEvent& event) {
    const size_t index = PressIndex(event.pointerId);
    if (index == presses_.size()) return;
    EndPress(index, DataFor(presses_[index], event.position), true, &engine);
}

void UiSystem::OnWindowExit(const PointerEvent& event) {
    const size_t index = PressIndex(event.pointerId);
    if (index == presses_.size()) return;
    EndPress(index, DataFor(presses_[index], event.position), false, nullptr);
}

void UiSystem::EndPress(size_t index, const PointerData& data, bool allowClick, Engine* engine) {
    // Copied and erased before the handlers run, so one that starts or ends presses cannot disturb
    // the values used below, and this press cannot be ended a second time from inside them.
    const Press press = presses_[index];
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
    // Only a press that is cut short gets its outstanding exit here; an ordinary release goes
    // straight to OnPointerUp.
    if (!allowClick && !press.exited) {
        if (PointerHandler* h = AsHandler(press.handler.get())) h->OnPointerExit(data);
    }
    if (PointerHandler* h = AsHandler(press.handler.get())) h->OnPointerUp(data);
    // A drag handed over never clicks.
    if (!allowClick || !engine || press.handedOver) return;
    // Looked up after OnPointerUp, so a handler that destroyed or disabled itself there gets no
    // click. The exited flag plays no part: dragging off a button and back on before the release
    // still clicks.
    Component* now = HandlerFor(*engine, data.position);
    if (now && now == press.handler.get()) {
        if (PointerHandler* h = AsHandler(now)) h->OnPointerClick(data);
    }
}

bool UiSystem::FocusOnPress(Graphic* hit, Component* handler) {
    // Both handles are taken before the focus moves. A destroyed component's handle gives null,
    // which no longer equals the old pointer; where there was no hit or handler to begin with,
    // null equals null and counts as unchanged.
    const Handle<Component> hitHandle = hit ? hit->handle() : Handle<Component>();
    const Handle<Component> handlerHandle = handler ? handler->handle() : Handle<Component>();
    auto* field = dynamic_cast<InputField*>(handler);
    // A field that is not interactable is treated like any other target, so pressing it ends the
    // current edit.
    if (field && field->IsInteractable()) {
        focus_.Focus(*field);
    } else {
        focus_.Clear();
    }
    // Ending an edit runs handlers, which may destroy what was pressed.
    return hitHandle.get() == hit && handlerHandle.get() == handler;
}

void UiSystem::RouteKeyboardEvents(Engine& engine, Input& input) {
    for (const KeyboardEvent& event : input.keyboardEvents()) RouteKeyboard(engine, event);
    focus_.Refresh();
    // Stays empty when no field is edited or the field has no screen rectangle. It is passed on in
    // either case, so the target does not outlive the edit.
    std::optional<TextInputTarget> target;
    if (InputField* field = focus_.field()) {
        if (const std::optional<UiRect> rect = ScreenRect(field->gameObject(), viewport(engine))) {
            target = TextInputTarget{rect->min(), rect->size()};
        }
    }
    input.SetTextInputTarget(target);
}

void UiSystem::RouteKeyboard(Engine& engine, const KeyboardEvent& event) {
    const bool key = event.type == KeyboardEvent::Type::Key;
    InputField* field = focus_.field();
    // Handled before the field sees the event, so Escape never reaches OnKeyboard. With a field in
    // focus it takes two presses to go back: the first ends the edit, the second is offered to the
    // back handlers.
    if (key && event.key == Key::Escape) {
        if (field) {
            focus_.Clear();
        } else {
            (void)OfferBack(engine);  // with no panel that closes on back, Escape does nothing
        }
        return;
    }
    if (!field) return;
    if (key && event.key == Key::Tab) return focus_.MoveToNext(event.shift);
    Platform* platform = engine.GetSystem<Platform>();
    // Taken before OnKeyboard, which may destroy the field through its handlers; the handle is
    // then null and the focus is left alone.
    const Handle<InputField> edited = field->handleAs<InputField>();
    const InputField::KeyResult result = field->OnKeyboard(event, platform ? &platform->clipboard() : nullptr);
    // A submit handler may have moved the focus on already; only the submitted field's edit ends.
    if (result == InputField::KeyResult::Submitted && edited && focus_.field() == edited.get()) focus_.Clear();
}

bool UiSystem::OfferBack(Engine& engine) {
    layers_.Collect(engine.scene());
    std::vector<Handle<Component>> handlers;
    // Both loops run backwards to go from the top down. The test comes before the decrement, so
    // the unsigned index ends cleanly: three layers are visited as 2, 1, 0.
    for (size_t l = layers_.layerCount(); l-- > 0;) {
        const std::vector<Component*>& layer = layers_.layer(l).backHandlers;
        for (size_t i = layer.size(); i-- > 0;) handlers.push_back(layer[i]->handle());
    }
    // Handles, since a handler that declines may still change the tree.
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.get();
        // A panel whose close is under way still takes no back key.
        if (!component || !component->isActiveAndEnabled() || component->beingDestroyed()) continue;
        // The first handler that accepts ends the walk, so those beneath it do not hear of the
        // key.
        if (dynamic_cast<BackHandler*>(component)->HandleBack()) return true;
    }
    return false;
}

// Sets the source on each call, so the fonts follow whatever Resources system the engine has now,
// including none.
UiFonts& UiSystem::fonts(const Engine& engine) {
    fonts_.SetSource(engine.GetSystem<Resources>());
    return fonts_;
}

// The reference is to the shared layers_, which the next Raycast, OfferBack or BuildDrawList
// collects again.
const CanvasLayers& UiSystem::CollectLayers(Engine& engine) {
    layers_.Collect(engine.scene());
    return layers_;
}

// Appends the canvas elements layer by layer, then the labels, then the 3D texts. Culling runs
// while only canvas items are in the list, so labels and 3D texts are neither dropped nor counted
// as cover.
void UiSystem::BuildDrawList(Engine& engine, UiDrawList& out) {
    out.Clear();
    const CanvasViewport view = viewport(engine);
    UiFonts& faces = fonts(engine);
    layers_.Collect(engine.scene());
    for (size_t l = 0; l < layers_.layerCount(); ++l) {
        for (const UiElement& e : layers_.layer(l).elements) AppendElementItems(e, view, faces, out);
    }
    // Before hidden quads go: what is hidden changes as things move beneath the panels.
    out.KeyWhatLiesBehind();
    CullHiddenItems(out, opaqueRegions_);
    for (const GuiLabel& label : labels_) {
        if (label.text.empty()) continue;
        TextSettings settings;
        settings.fontSize = static_cast<float>(label.fontSize);
        const LaidOutText laid =
            TextLayout::Layout(*faces.Get(FontStyle::Normal), label.text, label.rect.size(), settings);
        if (laid.glyphs.empty()) continue;
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        item.rect = label.rect;
        item.color = label.color;
        // The item refers to its text and glyphs by offset and length within the list, so it must
        // be used together with that list.
        item.textOffset = out.AddText(label.text);
        item.textLength = label.text.size();
        item.glyphOffset = out.AddGlyphs(laid.glyphs, label.rect.min());
        item.glyphCount = laid.glyphs.size();
        // The size the layout reports, not the one asked for, so that it matches the glyph
        // positions.
        item.fontSize = laid.pixelSize;
        out.items.push_back(std::move(item));
    }
    for (TextMesh3D* mesh : layers_.textMeshes()) mesh->AppendDrawItem(faces, out);
    // Read last, since the steps above may ask for a font style for the first time.
    for (size_t i = 0; i < kFontStyleCount; ++i) out.fonts[i] = faces.Loaded(static_cast<FontStyle>(i));
}

}  // namespace engine
