#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() { anchor_->component = nullptr; }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

bool Component::beingDestroyed() const {
    if (destroyed_ || pendingDestroy_) return true;
    for (const Object* o = object_; o; o = o->parent()) {
        if (o->destroyed() || o->pendingDestroy()) return true;
    }
    return false;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->scene().RefreshLiveness(*this);
}

void Component::StartRoutine(Routine routine) {
    if (!live_ || !object_) return;  // the routine is destroyed with its handle
    // False when it finished in its first step, which is fine here.
    (void)object_->scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (object_) object_->scene().routines().StopAll(*this);
}

}  // namespace engine
