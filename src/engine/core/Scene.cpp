/*
 * Takes components from waking through per-frame calls to destruction. AwakeTree runs Awake and
 * RefreshLiveness then decides whether a component is live; SetLive puts live ones into the phase
 * lists and the start queue, which RunPendingStarts and the per-frame passes read. Destruction has
 * two stages: callbacks and marking happen first, and CollectGarbage frees the memory later. Raw
 * pointers held by a pass therefore stay valid while callbacks destroy things, provided
 * CollectGarbage runs only between passes.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPath.h"

namespace engine {

namespace {

// A failing callback is logged and the frame goes on.
template <typename Fn>
void Guarded(Component& c, const char* phase, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " of " + std::string(c.TypeName()) + " on " + c.gameObject().path() +
                   " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(phase) + " of " + std::string(c.TypeName()) + " on " + c.gameObject().path() +
                   " failed");
    }
}

// Takes a snapshot with parents before their children, so callbacks may change the hierarchy while
// the caller walks the result.
void PreOrder(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) PreOrder(*o.child(i), out);
}

}  // namespace

// Lets the callbacks be private to Component while the scene calls them.
struct ComponentCalls {
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void Start(Component& c) { c.Start(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void OnGUI(Component& c) { c.OnGUI(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
};

Scene::Scene() = default;

// Each root gets its full OnDisable and OnDestroy calls while the scene's members still exist. The
// loop advances because DestroyImmediate moves the root from roots_ to deadObjects_.
Scene::~Scene() {
    tearingDown_ = true;
    while (!roots_.empty()) DestroyImmediate(roots_.back().get());
    CollectGarbage();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    // The address is taken before ownership moves into the parent's or the scene's list; the
    // caller gets a pointer it does not own.
    Object* raw = object.get();
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (parent) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

Object* Scene::root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

Object* Scene::Find(std::string_view path) const {
    std::vector<Object*> level;
    level.reserve(roots_.size());
    for (const auto& r : roots_) level.push_back(r.get());
    return ObjectPath::Find(level, path);
}

Scene::NamedList* Scene::FindList(std::string_view name) {
    for (NamedList& list : lists_) {
        if (list.name == name) return &list;
    }
    return nullptr;
}

std::span<Component* const> Scene::Listed(std::string_view listName) const {
    for (const NamedList& list : lists_) {
        if (list.name == listName) return list.components;
    }
    return {};
}

void Scene::List(Component& c) {
    const std::string_view name = c.SceneListName();
    if (name.empty()) return;
    NamedList* list = FindList(name);
    // The list keeps only a view of the name, so the characters behind SceneListName must outlive
    // the scene's lists.
    if (!list) list = &lists_.emplace_back(NamedList{name, {}});
    c.listSlot_ = list->components.size();
    list->components.push_back(&c);
    ++listVersion_;
}

void Scene::MarkDestroyed(Component& c) {
    Unlist(c);
    c.destroyed_ = true;
    c.anchor_->component = nullptr;
}

// With [A, B, C], removing A moves C to slot 0 and leaves [C, B]. The list is looked up by name
// again, so SceneListName must still return what it did when List ran.
void Scene::Unlist(Component& c) {
    if (c.listSlot_ == Component::kNotListed) return;
    NamedList* list = FindList(c.SceneListName());
    // Order does not matter in a list: the last one takes the place.
    Component* last = list->components.back();
    list->components[c.listSlot_] = last;
    last->listSlot_ = c.listSlot_;
    list->components.pop_back();
    // This must follow the swap: if c is itself the last entry, the swap has just written its old
    // slot back.
    c.listSlot_ = Component::kNotListed;
    ++listVersion_;
}

void Scene::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the callback, so that an Awake which wakes its own tree again does not run twice.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { ComponentCalls::Awake(c); });
    // Awake may have destroyed its own component, which must then never be enabled.
    if (!c.destroyed_) RefreshLiveness(c);
}

void Scene::AwakeTree(Object& root) {
    std::vector<Object*> order;
    PreOrder(root, order);
    waking_.push_back(&root);
    for (Object* o : order) {
        // The size is read again on each turn, so components that a callback appends to this
        // object are reached too. Objects created meanwhile are not in the snapshot.
        for (size_t i = 0; i < o->components_.size(); ++i) Awaken(*o->components_[i]);
    }
    waking_.pop_back();
}

bool Scene::InTreeBeingWoken(const Object& object) const {
    // Only the innermost tree counts. While a callback wakes a second tree, objects that lie only
    // in the outer one give false.
    if (waking_.empty()) return false;
    for (const Object* o = &object; o; o = o->parent()) {
        if (o == waking_.back()) return true;
    }
    return false;
}

// Works out liveness from all its conditions and acts only on a difference, so repeated calls are
// harmless and OnEnable is not called twice in a row.
void Scene::RefreshLiveness(Component& c) {
    const bool shouldLive = c.awoken_ && !c.destroyed_ && c.enabled_ && c.object_ && c.object_->activeInHierarchy_;
    if (shouldLive != c.live_) SetLive(c, shouldLive);
}

void Scene::SetLive(Component& c, bool live) {
    // The flag and the list entries are settled before the callback runs. An OnEnable that
    // disables its own component comes back here with false and finds valid slots to clear.
    c.live_ = live;
    if (live) {
        ++liveCount_;
        for (size_t p = 0; p < Component::kPhaseCount; ++p) {
            // Bit p of phases_ stands for list p: a value of 5 enters lists 0 and 2.
            if (!(c.phases_ & (1u << p))) continue;
            c.phaseSlots_[p] = phaseLists_[p].components.size();
            phaseLists_[p].components.push_back(&c);
        }
        // A component switched off and on again before its Start is still queued, and startQueued_
        // keeps it from being entered twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
        Guarded(c, "OnEnable", [&] { ComponentCalls::OnEnable(c); });
    } else {
        --liveCount_;
        for (size_t p = 0; p < Component::kPhaseCount; ++p) {
            if (!(c.phases_ & (1u << p))) continue;
            // Leaves a hole instead of erasing, because ForEachLive may be walking this list by
            // index and the other components' slots must keep their meaning.
            phaseLists_[p].components[c.phaseSlots_[p]] = nullptr;
            ++phaseLists_[p].holes;
        }
        routines_.StopAll(c);
        Guarded(c, "OnDisable", [&] { ComponentCalls::OnDisable(c); });
    }
}

void Scene::RunPendingStarts() {
    // Starts may create components that need starting too; they get theirs in this pass.
    for (size_t round = 0; round < 64 && !startQueue_.empty(); ++round) {
        // The queue is swapped out so that callbacks can append to startQueue_ without disturbing
        // this loop; what they add is handled in the next round. After 64 rounds the rest waits
        // for the next call.
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        for (Component* c : queue) {
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_) continue;
            if (!c->live_) continue;  // queued again when it becomes live
            // Set before the call, so a Start that throws is not tried again and the component
            // still gets its per-frame calls.
            c->started_ = true;
            Guarded(*c, "Start", [&] { ComponentCalls::Start(*c); });
        }
    }
}

// The phase's bit selects the list by its position: a bit value of 4 has two trailing zeros and
// reads list 2. The phase name serves only the error log.
template <typename Fn>
void Scene::ForEachLive(Fn&& fn, const char* phase, Component::Phase bit) {
    // Components that become live during the pass wait for the next one. The list may grow meanwhile,
    // so it is read by index.
    const std::vector<Component*>& list = phaseLists_[std::countr_zero(static_cast<unsigned>(bit))].components;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Skips holes and components whose Start has not run. With three entries, if the first
        // callback disables the third, its slot is null when reached; enabled again at once, it
        // gets slot 3, past count, and misses this pass.
        if (!c || !c->started_) continue;
        Guarded(*c, phase, [&] { fn(*c); });
    }
}

void Scene::FixedUpdate() {
    ForEachLive([](Component& c) { ComponentCalls::FixedUpdate(c); }, "FixedUpdate", Component::kFixedUpdate);
}
void Scene::Update() {
    ForEachLive([](Component& c) { ComponentCalls::Update(c); }, "Update", Component::kUpdate);
}
void Scene::LateUpdate() {
    ForEachLive([](Component& c) { ComponentCalls::LateUpdate(c); }, "LateUpdate", Component::kLateUpdate);
}
void Scene::DrawGUI() {
    ForEachLive([](Component& c) { ComponentCalls::OnGUI(c); }, "OnGUI", Component::kGui);
}

// Only queues the object, which stays live and keeps its callbacks until EndOfFrame. The pending
// flag keeps a second request from queueing it again.
void Scene::Destroy(Object* object) {
    if (!object || object->destroyed_ || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    pendingObjects_.push_back(object->handle());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_ || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    pendingComponents_.push_back(component->handle());
}

std::unique_ptr<Object> Scene::Detach(Object& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &object) {
            // Ownership is taken out first, since erasing the entry would otherwise free the
            // object. The erase keeps the siblings in order.
            std::unique_ptr<Object> owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return owned;
        }
    }
    return nullptr;
}

// Works in two passes, so every component live at the start gets OnDisable before the first
// OnDestroy runs. Components that were never awoken are marked destroyed without an OnDestroy
// call.
void Scene::DestroyTree(Object& object) {
    std::vector<Object*> order;
    PreOrder(object, order);
    for (Object* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) SetLive(c, false);
        }
    }
    for (Object* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component destroyed on its own earlier stays in the list until CollectGarbage and
            // must not get OnDestroy twice.
            if (c.destroyed_) continue;
            if (c.awoken_) Guarded(c, "OnDestroy", [&] { ComponentCalls::OnDestroy(c); });
            MarkDestroyed(c);
        }
        o->destroyed_ = true;
        o->anchor_->object = nullptr;
    }
}

void Scene::DestroyImmediate(Object* object) {
    if (!object || object->destroyed_) return;
    // The callbacks run while the object is still attached, so they can use its parent and path.
    // Its children stay owned by it and are freed with it.
    DestroyTree(*object);
    if (std::unique_ptr<Object> owned = Detach(*object)) deadObjects_.push_back(std::move(owned));
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    Component& c = *component;
    if (c.live_) SetLive(c, false);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { ComponentCalls::OnDestroy(c); });
    MarkDestroyed(c);
    // It stays in its object's list (skipped everywhere) until the frame ends: callers may be
    // walking that list right now.
    objectsWithDeadComponents_.push_back(c.object_->handle());
}

bool Scene::LoadScene(std::string_view name) {
    if (!source_ || !source_->HasScene(name)) {
        Log::Error("LoadScene: no scene named " + std::string(name));
        return false;
    }
    // The doomed roots are collected first because DestroyImmediate removes entries from roots_.
    // Handles are kept since one root's callbacks may destroy another.
    std::vector<Handle<Object>> doomed;
    for (const auto& r : roots_) {
        if (!r->surviveSceneLoad_) doomed.push_back(r->handle());
    }
    for (auto& h : doomed) DestroyImmediate(h.get());
    // The new name is in place while BuildScene runs, and stays even if that returns false.
    sceneName_ = std::string(name);
    return source_->BuildScene(*this, name);
}

void Scene::EndOfFrame() {
    // Destroying may ask for more destruction; run until nothing is pending.
    for (size_t round = 0; round < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++round) {
        std::vector<Handle<Component>> components;
        // Requests made by the callbacks go into the emptied member list. An OnDestroy that asks
        // to destroy another object thus has it handled in the next round of the same frame;
        // anything left after 64 rounds waits for the next call.
        components.swap(pendingComponents_);
        for (auto& h : components) DestroyImmediate(h.get());
        std::vector<Handle<Object>> objects;
        objects.swap(pendingObjects_);
        for (auto& h : objects) DestroyImmediate(h.get());
    }
    CollectGarbage();
}

void Scene::CollectGarbage() {
    // Destroyed components must leave the start queue before their memory is freed below.
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    for (size_t p = 0; p < Component::kPhaseCount; ++p) {
        PhaseList& list = phaseLists_[p];
        if (list.holes == 0) continue;
        std::erase(list.components, nullptr);
        // Closing holes shifts entries, so slots are numbered anew: [A, null, C] becomes [A, C]
        // and C's slot goes from 2 to 1. The order is kept.
        for (size_t i = 0; i < list.components.size(); ++i) list.components[i]->phaseSlots_[p] = i;
        list.holes = 0;
    }
    // Dead objects and components may still be referenced from stacks above a frame; they are
    // freed only here, between frames.
    for (auto& h : objectsWithDeadComponents_) {
        // An object that was itself destroyed meanwhile is freed through deadObjects_ instead.
        if (Object* o = h.get()) {
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
        }
    }
    objectsWithDeadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace engine
