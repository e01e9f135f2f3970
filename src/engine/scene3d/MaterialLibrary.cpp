/*
 * Turns a material path into a shared Material, reading its JSON file on the first successful
 * request and answering later ones from cache_. The Load that takes only a path finds the current
 * Resources and hands over to the other. A load that returns null stores nothing, so the next
 * request for that path tries the file again.
 */
#include "engine/scene3d/MaterialLibrary.h"

#include <optional>

#include "engine/content/ContentCodecs.h"
#include "engine/content/FileText.h"
#include "engine/content/ContentHook.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace engine {

MaterialRef MaterialLibrary::Load(std::string_view path) {
    Resources* resources = Current<Resources>();
    if (!resources) {
        Log::Error("MaterialLibrary: no content loader for material \"" + std::string(path) + "\"");
        return nullptr;
    }
    return Load(*resources, path);
}

MaterialRef MaterialLibrary::Load(Resources& resources, std::string_view path) {
    // Looking here before checking the path is sound because a path is stored only after it has
    // passed the check.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    if (!ResourcePath::IsValid(path)) {
        Log::Error("MaterialLibrary: refused material path \"" + std::string(path) +
                   "\" (relative paths inside the content root only)");
        return nullptr;
    }
    const std::string file = resources.FileName(path, ".material");
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        Log::Error("MaterialLibrary: no material " + file);
        return nullptr;
    }
    nlohmann::json document;
    json::Error error;
    if (!json::ParseDocument(*text, document, &error)) {
        Log::Error(file + ": " + error.Text());
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->name = std::string(path);
    ContentHook hook(&resources, nullptr);
    if (!json::ReadLenient(document, *material, &error, &hook)) {
        // The members that did read stay; the material is still usable.
        Log::Error(file + ": " + error.Text());
    }
    material->resourcePath = std::string(path);
    // A partly read material is stored too, so its error is logged once and later callers share
    // the same instance until Clear.
    cache_.emplace(std::string(path), material);
    return material;
}

}  // namespace engine
