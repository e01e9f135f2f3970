#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"

namespace engine {

// Values kept for the life of one engine, one per type: records read once from content belong to
// the engine whose content they came from, so a second engine in the same process reads its own.
class EngineCache : public FrameSystem {
public:
    // The cache of `engine`, added to it on first use.
    static EngineCache& GetOrAdd(Engine& engine) {
        if (EngineCache* cache = engine.GetSystem<EngineCache>()) return *cache;
        return engine.AddSystem<EngineCache>();
    }
    // The cache of the current engine, added on first use; none without an engine.
    static EngineCache* GetOrAddCurrent() {
        Engine* engine = Engine::Current();
        return engine ? &GetOrAdd(*engine) : nullptr;
    }

    // The kept T, none before Keep.
    template <class T>
    T* Find() const {
        const auto it = values_.find(std::type_index(typeid(T)));
        return it == values_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Keeps `value` as this engine's T; a T kept before is replaced (and pointers to it dangle).
    template <class T>
    T& Keep(T value) {
        auto held = std::make_shared<T>(std::move(value));
        T& ref = *held;
        values_[std::type_index(typeid(T))] = std::move(held);
        return ref;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace engine
