/*
 * Keeps the pictures in a list ordered by last use, with a map from name to list node for quick
 * lookup. Moving or adding nodes leaves list iterators valid, so a map entry holds until its own
 * node is removed, and the two must be changed together.
 */
#include "hub/AvatarCompositeCache.h"

#include "engine/core/EngineCache.h"

AvatarCompositeCache* AvatarCompositeCache::Current() {
    engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
    if (!cache) return nullptr;
    if (AvatarCompositeCache* held = cache->Find<AvatarCompositeCache>()) return held;
    return &cache->Keep(AvatarCompositeCache{});
}

engine::PictureRef AvatarCompositeCache::Find(const std::string& name) {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // Relinks the node at the front without copying it, so the iterator in the map still points to
    // it.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->picture;
}

void AvatarCompositeCache::Keep(const std::string& name, engine::PictureRef picture) {
    if (const auto it = byName_.find(name); it != byName_.end()) {
        it->second->picture = std::move(picture);
        order_.splice(order_.begin(), order_, it->second);
        return;
    }
    order_.push_front(Entry{name, std::move(picture)});
    byName_[name] = order_.begin();
    if (order_.size() > kCapacity) {
        // The map entry goes first because its key is read from the node that pop_back destroys.
        byName_.erase(order_.back().name);
        order_.pop_back();
    }
}
