#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Picture.h"

// Flattened avatar pictures by name, the least recently used dropped past a bound: rows with the
// same code share one picture, and scrolling a long roster does not grow memory without end.
class AvatarCompositeCache {
public:
    static constexpr size_t kCapacity = 64;

    // This engine's cache, made on first use; none without an engine.
    static AvatarCompositeCache* Current();

    // The picture kept under `name` (made the most recently used), none if not kept.
    engine::PictureRef Find(const std::string& name);
    void Keep(const std::string& name, engine::PictureRef picture);
    [[nodiscard]] size_t size() const { return byName_.size(); }

private:
    struct Entry {
        std::string name;
        engine::PictureRef picture;
    };
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byName_;
};
