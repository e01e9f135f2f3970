/*
 * Turns resource paths into shared assets and live object trees. A cached load looks in its map
 * first, then checks the path, reads the file below root_ and parses or decodes it. Parsing a
 * prefab can come back into LoadPrefab for the prefabs nested in it, with loading_ stopping
 * cycles. Pictures have two routes: LoadPicture reads only the size up front, while
 * LoadPictureLater queues a decode that is tracked in decoding_ until KeepDecoded moves its result
 * to pictures_. Instantiation runs through Guarded, which removes a partly built tree when the
 * build throws.
 */
#include "engine/content/Resources.h"

#include <exception>
#include <span>

#include "engine/content/FileText.h"
#include "engine/content/PictureDecoder.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/TreeBuilder.h"
#include "engine/content/TreeCopier.h"
#include "engine/content/TreeParser.h"
#include "engine/content/WavDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/Record.h"

namespace engine {

namespace {

constexpr std::string_view kScenesFolder = "Scenes/";

// A view of the string's own bytes without a copy, so the string must outlive every use of the
// span.
std::span<const uint8_t> Bytes(const std::string& data) {
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

}  // namespace

Resources::Resources(Scene& scene, std::filesystem::path root) : scene_(scene), root_(std::move(root)) {}

Resources& Resources::Install(Engine& engine, std::filesystem::path root) {
    Resources& resources = engine.AddSystem<Resources>(engine.scene(), std::move(root));
    // The scene keeps asking this object for scenes by name through HasScene and BuildScene, so it
    // has to outlive that use.
    engine.scene().SetSceneSource(&resources);
    return resources;
}

void Resources::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // The caches are keyed by the path below the root, so entries from the old root would
    // otherwise answer for files of the new one.
    ClearCache();
}

void Resources::ClearCache() {
    prefabs_.clear();
    scenes_.clear();
    pictures_.clear();
    // Forgetting the jobs on their way matters as much as the finished pictures: KeepDecoded finds
    // no entry for them later and so does not put a picture from before the clearing into the new
    // cache.
    decoding_.clear();
    sounds_.clear();
    fonts_.clear();
    palette_.reset();
}

// The palette is read on the first call. The pointer returned leads into palette_ and dangles
// after ClearCache() or SetRoot(), so callers should use it at once or copy the value.
const nlohmann::json* Resources::Constant(std::string_view name) {
    if (!palette_) {
        // The empty object is set before reading, so a missing or broken file counts as read:
        // later calls find no name and neither read the file nor log again.
        palette_ = nlohmann::json::object();
        if (std::optional<std::string> text = LoadText(kPalettePath)) {
            nlohmann::json document;
            json::Error error;
            if (!json::ParseDocument(*text, document, &error)) {
                Log::Error(FileName(kPalettePath, ".json") + ": " + error.Text());
            } else if (!document.is_object()) {
                Log::Error(FileName(kPalettePath, ".json") + ": expected an object of named constants");
            } else {
                palette_ = std::move(document);
            }
        }
    }
    const auto it = palette_->find(name);
    return it == palette_->end() ? nullptr : &*it;
}

// The extension is appended as text, not swapped in, so a dot in the name survives: "UI/Icon.v2"
// with ".png" gives "UI/Icon.v2.png" below the root. generic_string() keeps "/" as the separator
// on every platform.
std::string Resources::FileName(std::string_view path, std::string_view extension) const {
    std::string name(path);
    name += extension;
    return (root_ / name).generic_string();
}

// The kind serves only the log message. Loads call this after the cache lookup, which is sound
// because only paths that passed here become cache keys.
bool Resources::CheckPath(std::string_view path, std::string_view kind) const {
    if (ResourcePath::IsValid(path)) return true;
    Log::Error("Resources: refused " + std::string(kind) + " path \"" + std::string(path) +
               "\" (relative paths inside the content root only)");
    return false;
}

PrefabRef Resources::LoadPrefab(std::string_view path) { return LoadTree(path, TreeKind::Prefab); }

PrefabRef Resources::LoadSceneTree(std::string_view path) { return LoadTree(path, TreeKind::Scene); }

PrefabRef Resources::LoadTree(std::string_view path, TreeKind kind) {
    const bool isPrefab = kind == TreeKind::Prefab;
    // Prefabs and scenes have separate caches because the same path may name a file of each kind.
    auto& cache = isPrefab ? prefabs_ : scenes_;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!CheckPath(path, isPrefab ? "prefab" : "scene")) return nullptr;
    // An owned copy of the path, as the parser and the cache need a std::string.
    const std::string key(path);
    const std::string file = FileName(path, isPrefab ? ".prefab" : ".scene");
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        Log::Debug("Resources: no " + file);
        return nullptr;
    }
    PrefabRef tree = ParseTree(key, file, *text, kind);
    // Only a parsed tree is cached. A missing or broken file is tried again on the next call, so a
    // file that is added or mended later is picked up without clearing the cache.
    if (tree) cache.emplace(key, tree);
    return tree;
}

// Parses one file into a template, none on failure. Both malformed JSON and an exception from the
// parser end as a log line that names the file.
PrefabRef Resources::ParseTree(const std::string& path, const std::string& file, std::string_view text, TreeKind kind) {
    nlohmann::json document;
    json::Error error;
    if (!json::ParseDocument(text, document, &error)) {
        Log::Error(file + ": " + error.Text());
        return nullptr;
    }
    const bool isPrefab = kind == TreeKind::Prefab;
    // Marks the prefab as under way while its nested prefabs load. If A includes B and B includes
    // A, the set holds A and B when A is asked for again, and LoadNested refuses it. Scenes are
    // not entered, since nested paths name prefabs only.
    if (isPrefab) loading_.insert(path);
    TreeParser parser(file, [this](const std::string& nested, std::string& why) { return LoadNested(nested, why); });
    std::shared_ptr<TreeTemplate> tree;
    try {
        tree = isPrefab ? parser.ParsePrefab(document) : parser.ParseScene(document);
    } catch (const std::exception& e) {
        Log::Error(file + ": " + e.what());
    }
    // Runs after the catch, so a prefab that failed to parse is unmarked too; left in the set, its
    // next use as a nested prefab would be reported as including itself.
    if (isPrefab) loading_.erase(path);
    if (tree) tree->path = path;
    return tree;
}

// Called back by the parser for a prefab inside another file. The reason goes into why instead of
// the log, which is why this uses ResourcePath::IsValid and not CheckPath.
PrefabRef Resources::LoadNested(const std::string& path, std::string& why) {
    if (!ResourcePath::IsValid(path)) {
        why = "refused prefab path \"" + path + "\" (relative paths inside the content root only)";
        return nullptr;
    }
    // Must come before LoadPrefab: a prefab enters the cache only once it is parsed, so a cycle
    // would miss the cache each time and recurse without end.
    if (loading_.contains(path)) {
        why = "prefab \"" + path + "\" includes itself";
        return nullptr;
    }
    PrefabRef prefab = LoadPrefab(path);
    if (!prefab) why = "missing prefab \"" + path + "\"";
    return prefab;
}

// Text is not cached: each call reads the file again. With both files present, the .json one wins.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!CheckPath(path, "text")) return std::nullopt;
    for (std::string_view extension : {".json", ".txt"}) {
        if (std::optional<std::string> text = ReadFileText(FileName(path, extension))) return text;
    }
    Log::Debug("Resources: no text " + std::string(path));
    return std::nullopt;
}

// Returns the file's name along with its bytes, so that callers can name the file that was found
// in errors or reload it. A .png hides a .jpg of the same path.
std::optional<std::pair<std::string, std::string>> Resources::ReadPictureFile(std::string_view path) const {
    for (std::string_view extension : {".png", ".jpg"}) {
        std::string file = FileName(path, extension);
        if (std::optional<std::string> data = ReadFileText(file)) return std::pair(std::move(file), std::move(*data));
    }
    return std::nullopt;
}

// A missing or unreadable picture is not cached, so every call for it goes to the disk again.
PictureRef Resources::LoadPicture(std::string_view path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    if (!CheckPath(path, "picture")) return nullptr;
    std::optional<std::pair<std::string, std::string>> file = ReadPictureFile(path);
    if (!file) {
        Log::Debug("Resources: no picture " + std::string(path));
        return nullptr;
    }
    std::string why;
    // Asks for width and height only, so a file whose size cannot be read is reported here, before
    // anyone tries to draw it.
    const std::optional<std::pair<int, int>> size = PictureDecoder::Size(Bytes(file->second), &why);
    if (!size) {
        Log::Error(file->first + ": " + why);
        return nullptr;
    }
    // The pixels are decoded when a renderer first asks for them, and may go again once they are its
    // texture: the file gives them back.
    auto ref = std::make_shared<const Picture>(Picture::Undecoded(
        std::string(path), size->first, size->second, PictureDecoder::FileReload(file->first, std::string(path))));
    pictures_.emplace(std::string(path), ref);
    return ref;
}

// The cases run from cheapest to dearest: a cached picture, a decode under way, then a new read.
// The load returned is never null; a failure arrives as a finished load with an error text.
std::shared_ptr<PictureLoad> Resources::LoadPictureLater(std::string_view path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return PictureLoad::Finished(it->second);
    if (auto it = decoding_.find(path); it != decoding_.end()) {
        // The map holds weak pointers, so a job that everyone has let go of locks to null and a
        // new decode is started, replacing the stale entry below.
        if (std::shared_ptr<PictureDecodeJob> job = it->second.lock(); job && !job->done) {
            return std::make_shared<PictureLoad>(std::move(job));
        }
    }
    if (!CheckPath(path, "picture")) return PictureLoad::Finished(nullptr, "refused path");
    std::optional<std::pair<std::string, std::string>> file = ReadPictureFile(path);
    if (!file) {
        Log::Debug("Resources: no picture " + std::string(path));
        return PictureLoad::Finished(nullptr, "no picture " + std::string(path));
    }
    std::shared_ptr<PictureDecodeJob> job = decodes_.Add(std::string(path), std::move(file->second), true);
    // Entered before the check of done, because KeepDecoded accepts only a job it finds in
    // decoding_.
    decoding_[std::string(path)] = job;
    // The queue may have decoded the picture inside Add; it is then cached now, and the next load
    // of this path in the same frame finds it.
    if (job->done) KeepDecoded(*job);
    return std::make_shared<PictureLoad>(std::move(job));
}

// Runs at the input stage, so the budget is fresh before loads later in the frame ask for an
// immediate decode.
void Resources::OnInput(Engine&) { decodes_.NewFrame(); }

void Resources::OnLateUpdate(Engine&) {
    for (const std::shared_ptr<PictureDecodeJob>& job : decodes_.Drain()) {
        // The queue also carries pictures that are not resources, such as downloads; those stay
        // with their waiters and out of the path cache.
        if (job->resource) KeepDecoded(*job);
    }
}

// Moves a finished job from decoding_ to pictures_. A failed one is logged and forgotten, so the
// next load reads the file again.
void Resources::KeepDecoded(const PictureDecodeJob& job) {
    const auto it = decoding_.find(job.name);
    // A job from before the cache was cleared keeps its picture to itself.
    if (it == decoding_.end() || it->second.lock().get() != &job) return;
    decoding_.erase(it);
    if (!job.picture) {
        Log::Error("Resources: picture " + job.name + ": " + job.error);
        return;
    }
    // emplace leaves an existing entry alone: if LoadPicture cached the same path while the job
    // waited, that picture stays the shared one.
    pictures_.emplace(job.name, job.picture);
}

// Touches finished pictures only; one still being decoded is cached when it completes. The lookup
// comes first because erasing by a string_view key needs C++23, while find takes one through
// std::less<>.
void Resources::UnloadPicture(std::string_view path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) pictures_.erase(it);
}

// Unlike a picture, a sound is decoded in full here, on the calling thread, and the cache holds
// the decoded clip.
SoundRef Resources::LoadSound(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    if (!CheckPath(path, "sound")) return nullptr;
    const std::string file = FileName(path, ".wav");
    std::optional<std::string> data = ReadFileText(file);
    if (!data) {
        Log::Debug("Resources: no sound " + std::string(path));
        return nullptr;
    }
    std::string why;
    std::optional<SoundClip> clip = WavDecoder::Decode(Bytes(*data), std::string(path), &why);
    if (!clip) {
        Log::Error(file + ": " + why);
        return nullptr;
    }
    auto ref = std::make_shared<const SoundClip>(std::move(*clip));
    sounds_.emplace(std::string(path), ref);
    return ref;
}

FontRef Resources::LoadFont(std::string_view path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    if (!CheckPath(path, "font")) return nullptr;
    const std::string file = FileName(path, ".ttf");
    FontRef font;
    if (std::optional<std::string> data = ReadFileText(file)) {
        std::string why;
        // A renderer rasterises the bytes once; after that the file gives them back if needed.
        font = Font::FromBytes(std::move(*data), std::string(path), &why, [file] { return ReadFileText(file); });
        if (!font) Log::Error(file + ": " + why);
    } else {
        Log::Error("Resources: no font " + file);
    }
    // Stored even when font is null, so a text that asks for a missing font each frame costs one
    // disk access and one error line, not one per frame.
    fonts_.emplace(std::string(path), font);
    return font;
}

Object* Resources::Instantiate(std::string_view prefabPath, Object* parent) {
    // The local reference keeps the template alive during the build, even if a waking component
    // clears the cache.
    PrefabRef prefab = LoadPrefab(prefabPath);
    if (!prefab) {
        Log::Error("Instantiate: no prefab \"" + std::string(prefabPath) + "\"");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

// Builds the first root only; BuildScene is the one that walks through every root. A given parent
// decides the scene, so the new tree lands beside it and not in scene_.
Object* Resources::Instantiate(const TreeTemplate& prefab, Object* parent) {
    if (prefab.roots.empty()) return nullptr;
    if (parent && parent->destroyed()) return nullptr;
    return BuildGuarded(parent ? parent->scene() : scene_, prefab, 0, parent);
}

Object* Resources::Instantiate(const Object& original, Object* parent) {
    if (original.destroyed() || (parent && parent->destroyed())) return nullptr;
    Scene& scene = parent ? parent->scene() : scene_;
    return Guarded(scene, parent, "copy of " + original.path(),
                   [&] { return TreeCopier(scene).Copy(original, parent); });
}

Object* Resources::BuildGuarded(Scene& scene, const TreeTemplate& tree, size_t rootIndex, Object* parent) {
    return Guarded(scene, parent, tree.file, [&] { return TreeBuilder(scene, this).Build(tree, rootIndex, parent); });
}

// Runs build and turns an exception into a log line and null. New trees are appended last, so the
// count taken beforehand is the index of the partial one: with 3 children before, it is child(3).
// This holds only while build adds its root at the end.
Object* Resources::Guarded(Scene& scene, Object* parent, const std::string& what,
                           const std::function<Object*()>& build) {
    // A component constructor that throws must not leave half a tree behind.
    const size_t rootsBefore = scene.rootCount();
    const size_t childrenBefore = parent ? parent->childCount() : 0;
    try {
        return build();
    } catch (const std::exception& e) {
        Log::Error(what + ": instantiation failed: " + e.what());
        Object* partial = parent ? parent->child(childrenBefore) : scene.root(rootsBefore);
        // Removed at once, not at the end of the frame, so no later code in this frame meets the
        // incomplete tree.
        if (partial) scene.DestroyImmediate(partial);
        return nullptr;
    }
}

// A quiet question: an invalid name gives false without a log line. The error_code overload makes
// a file system failure count as "no such scene" instead of throwing.
bool Resources::HasScene(std::string_view name) const {
    const std::string path = std::string(kScenesFolder) + std::string(name);
    if (!ResourcePath::IsValid(path)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileName(path, ".scene"), ec);
}

bool Resources::BuildScene(Scene& scene, std::string_view name) {
    PrefabRef tree = LoadSceneTree(std::string(kScenesFolder) + std::string(name));
    if (!tree) return false;
    // Each root is guarded on its own, so one that throws is logged and removed while the others
    // are still built; the result stays true.
    for (size_t i = 0; i < tree->roots.size(); ++i) BuildGuarded(scene, *tree, i, nullptr);
    return true;
}

}  // namespace engine
