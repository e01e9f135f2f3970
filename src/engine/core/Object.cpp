/*
 * Builds the object tree from owning lists: an object owns its children and components, and the
 * scene owns the roots. Changes of activity, from SetActive or SetParent, go through
 * RefreshActive, which combines the parent's state with the object's own, updates the components
 * and then descends to the children. Component callbacks may alter the tree during these walks, so
 * the loops that run them use indices or a snapshot.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {
    anchor_->object = this;
}

Object::~Object() {
    // Handles share this anchor and read empty from here on.
    anchor_->object = nullptr;
    // Only an object created under one already destroyed goes without its components being destroyed.
    for (const auto& c : components_) scene_->Unlist(*c);
}

Component* Object::Attach(std::unique_ptr<Component> component, bool runAwake) {
    Component* raw = component.get();
    raw->object_ = this;
    // Set before Awaken, so handles taken during the wake-up already resolve.
    raw->anchor_->component = raw;
    components_.push_back(std::move(component));
    // One attached to an object already destroyed is out of the tree: no system should find it.
    if (!destroyed_) scene_->List(*raw);
    if (runAwake) scene_->Awaken(*raw);
    return raw;
}

Component* Object::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        // Destroyed components can still sit in the list, so they are skipped.
        if (!c->destroyed_ && c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

void Object::SendTriggerEnter(Component& otherCollider) {
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The pointer stays good if the list grows, since only the owning pointers move.
        Component* c = components_[i].get();
        // Checked at each turn, because an earlier handler may have disabled this one.
        if (!c->live_) continue;
        try {
            c->OnTriggerEnter(otherCollider);
        } catch (const std::exception& e) {
            // A handler that throws does not keep the remaining components from being told.
            Log::Error(std::string("OnTriggerEnter of ") + std::string(c->TypeName()) + " failed: " + e.what());
        }
    }
}

void Object::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only activeSelf_ changes,
    // and it takes effect when the parent becomes active.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children depend on this flag alone, so when it is unchanged the whole subtree can be left as
    // it is.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents before children on the way up and on the way down, like the tree order.
    UpdateComponentLiveness();
    // Callbacks may destroy or move children: walk a snapshot (memory stays until the frame ends).
    std::vector<Object*> kids;
    kids.reserve(children_.size());
    for (const auto& c : children_) kids.push_back(c.get());
    for (Object* c : kids) {
        // A child moved away by a callback was already refreshed by SetParent under its new
        // parent.
        if (!c->destroyed_ && c->parent_ == this) c->RefreshActive(now);
    }
}

void Object::UpdateComponentLiveness() {
    const bool wakeNow = activeInHierarchy_ && scene_->InTreeBeingWoken(*this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Components not yet awoken take the Awaken path; the others only have their live state
        // brought up to date.
        if (wakeNow && !c.awoken_) {
            scene_->Awaken(c);
        } else {
            scene_->RefreshLiveness(c);
        }
    }
}

size_t Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const size_t from = siblingIndex();
    if (list.empty()) return;
    // An index past the end means the last place.
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    ++scene_->hierarchyVersion_;
    std::unique_ptr<Object> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    if (!list.empty()) SetSiblingIndex(list.size() - 1);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (destroyed_ || newParent == parent_) return;
    // The walk starts at newParent itself, so an object cannot become its own parent either.
    // Nothing has been changed yet when this refuses.
    for (Object* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    }
    // Read while the old parent is still in place, as these values depend on it.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    // Holds the only ownership of this object until it joins the new list.
    std::unique_ptr<Object> self = scene_->Detach(*this);
    ++scene_->hierarchyVersion_;
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
        // scale is zero keeps the world value, avoiding a division by zero.
        transform_.SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    }
    // The world transform changed with the parent even when the local one stays.
    transform_.Touch();
    // Comes last, so callbacks it triggers see the new parent and transform.
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

Object* Object::Find(std::string_view path) const {
    std::vector<Object*> kids;
    kids.reserve(children_.size());
    for (const auto& c : children_) kids.push_back(c.get());
    // The search starts from the children, so this object's own name is not part of the path.
    return ObjectPath::Find(kids, path);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace engine
