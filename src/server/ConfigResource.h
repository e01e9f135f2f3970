#pragma once
#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCache.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

// A configuration record read from a text resource with the lenient serializer; none while the
// resource is missing or empty. Bad JSON is a packaging error: logged, the readable members kept.
template <class T>
[[nodiscard]] std::optional<T> LoadConfigResource(const char* path) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (resources == nullptr) return std::nullopt;
    const std::optional<std::string> text = resources->LoadText(path);
    if (!text || text->empty()) return std::nullopt;
    T record;
    engine::json::Error error;
    if (!engine::json::ReadLenient(*text, record, &error)) {
        engine::Log::Error(std::string(path) + ": " + error.Text());
    }
    return record;
}

// The current engine's record, read on first use and kept with that engine; none (and read again
// next time) while the resource is missing or empty.
template <class T>
const T* CachedConfigResource(const char* path) {
    engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
    if (cache == nullptr) return nullptr;
    if (const T* held = cache->Find<T>()) return held;
    std::optional<T> record = LoadConfigResource<T>(path);
    if (!record) return nullptr;
    return &cache->Keep(std::move(*record));
}
