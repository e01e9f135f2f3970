/*
 * Runs one contact pass per step over a list of entries, each caching a collider's world box. Step
 * first drops entries whose collider left, then refreshes boxes, sorts the entries along one axis,
 * sweeps them for overlapping pairs and sends the pairs that were not there at the step before.
 * The order matters: the later stages dereference each entry's collider, and the sweep relies on
 * the sort. Colliders and bodies hold a pointer back to the system, and a collider also holds its
 * slot in the list, which is rewritten whenever entries move.
 */
#include "engine/scene3d/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Rigidbody.h"

namespace engine {

namespace {

// Past this many new colliders a full sort beats sliding each one into place.
constexpr size_t kInsertionSortLimit = 16;

// The lower id goes in the high 32 bits, so a pair has one key whichever way round it is found:
// ids 7 and 3 give (3 << 32) | 7 both times. Sorted keys run by lower id, then by higher id.
uint64_t PairKey(uint32_t a, uint32_t b) { return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a; }

template <class T>
void CollectLive(Scene& scene, std::vector<T*>& out) {
    for (size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->GetComponentsInChildren<T>(out);
    std::erase_if(out, [](T* c) { return !c->isActiveAndEnabled(); });
}

}  // namespace

// Bodies and colliders that are already live are taken in here; Add and AddBody skip one that
// already belongs to a system.
PhysicsSystem::PhysicsSystem(Scene& scene) : scene_(scene) {
    std::vector<Rigidbody*> bodies;
    CollectLive(scene, bodies);
    for (Rigidbody* b : bodies) AddBody(*b);
    std::vector<BoxCollider*> colliders;
    CollectLive(scene, colliders);
    for (BoxCollider* c : colliders) Add(*c);
}

// Clears the back pointers so that no component is left pointing at a destroyed system. Entries
// whose collider left since the last step are null and skipped.
PhysicsSystem::~PhysicsSystem() {
    for (Entry& e : entries_) {
        if (e.collider) e.collider->physics_ = nullptr;
    }
    for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

void PhysicsSystem::Add(BoxCollider& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    collider.slot_ = entries_.size();
    Entry entry;
    entry.collider = &collider;
    // A collider that leaves and returns gets a new id, so its old pair keys no longer match and
    // an overlap that still holds is sent again.
    entry.id = nextId_++;
    entries_.push_back(entry);
    ++addedSinceSort_;
}

// Only marks the entry as dead, because erasing it here would shift the slots of the colliders
// behind it. DropDeadEntries compacts the list at the next step.
void PhysicsSystem::Remove(BoxCollider& collider) {
    if (collider.physics_ != this) return;
    entries_[collider.slot_].collider = nullptr;
    collider.physics_ = nullptr;
    ++deadEntries_;
}

void PhysicsSystem::AddBody(Rigidbody& body) {
    if (body.physics_) return;
    body.physics_ = this;
    bodies_.push_back(&body);
    bodiesChanged_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    if (body.physics_ != this) return;
    body.physics_ = nullptr;
    std::erase(bodies_, &body);
    bodiesChanged_ = true;
}

void PhysicsSystem::Step() {
    DropDeadEntries();
    // The flag is cleared below, but RefreshEntries still has to know that cached body pointers
    // may be out of date.
    const bool bodiesChanged = bodiesChanged_;
    if (bodiesChanged_) {
        bodyObjects_.clear();
        for (Rigidbody* b : bodies_) bodyObjects_.push_back(&b->gameObject());
        std::sort(bodyObjects_.begin(), bodyObjects_.end());
        bodiesChanged_ = false;
    }
    RefreshEntries(bodiesChanged);
    SortEntries();
    FindPairs();
    SendNewContacts();
}

void PhysicsSystem::DropDeadEntries() {
    if (deadEntries_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.collider == nullptr; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].collider->slot_ = i;
    deadEntries_ = 0;
}

// Walks from the object up to the root and returns the nearest object that carries a body, the
// object itself included, so a body nested in another wins over the outer one. Null means static.
// The binary search needs bodyObjects_ sorted.
const Object* PhysicsSystem::BodyOf(const Object& object) const {
    if (bodyObjects_.empty()) return nullptr;
    for (const Object* o = &object; o; o = o->parent()) {
        if (std::binary_search(bodyObjects_.begin(), bodyObjects_.end(), o)) return o;
    }
    return nullptr;
}

void PhysicsSystem::RefreshEntries(bool bodiesChanged) {
    // Most colliders stand still (gates, pickups, markers): their boxes are kept while nothing above
    // them moved.
    const uint64_t now = scene_.transformClock();
    for (Entry& e : entries_) {
        const BoxCollider& c = *e.collider;
        // Read before the early exit, since switching the trigger flag moves nothing and would
        // otherwise go unnoticed.
        e.trigger = c.isTrigger;
        const Object& object = c.gameObject();
        // A change of bodies refreshes every entry, even one that stands still, because a body may
        // have appeared or gone on any of its ancestors.
        if (e.known && !bodiesChanged && e.center == c.center && e.size == c.size &&
            !object.transform().ChangedSince(e.refreshedAt)) {
            continue;
        }
        e.known = true;
        e.refreshedAt = now;
        e.center = c.center;
        e.size = c.size;
        e.body = BodyOf(object);
        e.box = c.WorldBox();
        e.axisAligned = e.box.AxisAligned();
        const glm::vec3 half = e.box.BoundsHalfSize();
        e.min = e.box.center - half;
        e.max = e.box.center + half;
    }
}

void PhysicsSystem::SortEntries() {
    if (entries_.empty()) return;
    // Sweep along the axis where the boxes spread most (along the road, usually); keep the axis
    // unless another spreads clearly more, so the order stays nearly sorted between steps.
    glm::vec3 mean(0.0f), meanSquare(0.0f);
    for (const Entry& e : entries_) {
        mean += e.box.center;
        meanSquare += e.box.center * e.box.center;
    }
    const float n = static_cast<float>(entries_.size());
    // Variance per axis, as the mean of the squares less the square of the mean.
    const glm::vec3 spread = meanSquare / n - (mean / n) * (mean / n);
    int best = axis_;
    for (int k = 0; k < 3; ++k) {
        // Each axis must beat the best so far by half again. With axis 2 current at 100, a spread
        // of 160 on axis 0 takes over, and 200 on axis 1 then does not, as it is under 240.
        if (spread[k] > 1.5f * spread[best]) best = k;
    }
    const int axis = best;
    auto less = [axis](const Entry& x, const Entry& y) { return x.min[axis] < y.min[axis]; };
    if (axis != axis_ || addedSinceSort_ > kInsertionSortLimit) {
        std::sort(entries_.begin(), entries_.end(), less);
    } else {
        // Insertion sort, close to linear when little has moved. For minimums 1, 4, 3 the entry at
        // 3 is lifted out, 4 shifts right and 3 lands between them.
        for (size_t i = 1; i < entries_.size(); ++i) {
            if (!less(entries_[i], entries_[i - 1])) continue;
            Entry moving = entries_[i];
            size_t j = i;
            for (; j > 0 && less(moving, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
            entries_[j] = moving;
        }
    }
    axis_ = axis;
    addedSinceSort_ = 0;
    // Remove finds entries by slot, so the slots must follow the new order before any collider can
    // leave.
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].collider->slot_ = i;
}

// Entries are sorted by their minimum on the axis, so the inner loop can stop at the first one
// that starts beyond a's maximum: if a spans 0 to 4, one starting at 3 is tested and one at 5 ends
// the search. Starting j after i visits each pair once.
void PhysicsSystem::FindPairs() {
    found_.clear();
    const int axis = axis_;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        for (size_t j = i + 1; j < entries_.size() && entries_[j].min[axis] <= a.max[axis]; ++j) {
            const Entry& b = entries_[j];
            if (a.body == b.body) continue;  // both static, or one body
            if (!a.trigger && !b.trigger) continue;
            // Only the other two axes are left to check. The comparisons are strict, so bounds
            // that just touch pass.
            if (a.max[u] < b.min[u] || b.max[u] < a.min[u] || a.max[v] < b.min[v] || b.max[v] < a.min[v]) continue;
            // Two axis-aligned boxes are their bounds, which overlap by now.
            if (!(a.axisAligned && b.axisAligned) && !a.box.Overlaps(b.box)) continue;
            if (a.id < b.id) {
                found_.push_back({PairKey(a.id, b.id), a.collider, b.collider});
            } else {
                found_.push_back({PairKey(a.id, b.id), b.collider, a.collider});
            }
        }
    }
    // Key order lets the next step search these keys by bisection, and makes contacts go out in
    // order of registration rather than of position.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsSystem::SendNewContacts() {
    previous_.swap(touching_);
    touching_.clear();
    // New pairs are collected as handles before anything is sent, because a raw pointer could
    // dangle once a handler has destroyed its collider.
    std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> starts;
    for (const Pair& p : found_) {
        touching_.push_back(p.key);
        if (!std::binary_search(previous_.begin(), previous_.end(), p.key)) {
            starts.emplace_back(p.first->handleAs<BoxCollider>(), p.second->handleAs<BoxCollider>());
        }
    }
    found_.clear();
    // Handlers may destroy, deactivate or create anything: check both ends before each send.
    auto live = [](const Handle<BoxCollider>& h) { return h && h->isActiveAndEnabled(); };
    for (auto& [a, b] : starts) {
        if (live(a) && live(b)) a->gameObject().SendTriggerEnter(*b);
        if (live(a) && live(b)) b->gameObject().SendTriggerEnter(*a);
    }
}

}  // namespace engine
