#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/PictureDecodeQueue.h"
#include "engine/content/PictureLoad.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Picture.h"
#include "engine/core/Scene.h"
#include "engine/core/SoundClip.h"
#include "engine/text/Font.h"

namespace engine {

class Engine;
class Object;

// Loads resources by path below a content root (default "content/"). A resource path has no extension;
// the call says the kind. Missing or refused paths load as none with a log line, never a crash.
// Prefabs, scenes, pictures, sounds and fonts are cached. Scene names map to "Scenes/NAME.scene".
class Resources : public FrameSystem, public SceneSource {
public:
    explicit Resources(Scene& scene, std::filesystem::path root = "content");

    // Adds the resources to the engine as a system and makes them its scene source.
    static Resources& Install(Engine& engine, std::filesystem::path root = "content");

    const std::filesystem::path& root() const { return root_; }
    // Changes the content root and forgets every cached resource.
    void SetRoot(std::filesystem::path root);
    void ClearCache();

    PrefabRef LoadPrefab(std::string_view path);  // PATH.prefab
    PrefabRef LoadSceneTree(std::string_view path);  // PATH.scene
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path);  // PATH.json, then PATH.txt
    PictureRef LoadPicture(std::string_view path);  // PATH.png, then PATH.jpg
    // The same picture without stalling the frame: done at once when it is cached, missing, or the
    // first decode of this frame; otherwise its file is read now and decoded in a later frame's turn
    // of the decode queue (then cached). Loads of one path share one decode.
    std::shared_ptr<PictureLoad> LoadPictureLater(std::string_view path);
    // Pictures from elsewhere (downloads) take their turn in the same queue.
    PictureDecodeQueue& pictureDecodes() { return decodes_; }
    const PictureDecodeQueue& pictureDecodes() const { return decodes_; }
    // Decodes per frame: a 256 px picture costs about a quarter of a millisecond.
    static constexpr size_t kDecodesPerFrame = 1;
    // The cache lets go of a picture that will not be shown again: it lives on while somebody holds
    // it (and its texture with it), and a later load decodes the file anew.
    void UnloadPicture(std::string_view path);
    SoundRef LoadSound(std::string_view path);  // PATH.wav
    // PATH.ttf; a missing or broken font logs one error and stays none until the cache is cleared.
    FontRef LoadFont(std::string_view path);
    // A named constant of the content's palette ("UI/Palette.json": one object of names to values,
    // colours and font sizes), which content writes as "@name"; none for an unknown name.
    const nlohmann::json* Constant(std::string_view name);
    static constexpr std::string_view kPalettePath = "UI/Palette";

    // A copy of a prefab, a parsed template or a live object tree, as the last child of parent (or the
    // last root of the scene). The copy keeps the template's name; its components wake once the whole
    // tree is built. None when the prefab is missing or unreadable. A live tree is copied directly
    // (see TreeCopier), so handlers that code added to its buttons come along.
    Object* Instantiate(std::string_view prefabPath, Object* parent = nullptr);
    Object* Instantiate(const TreeTemplate& prefab, Object* parent = nullptr);
    Object* Instantiate(const Object& original, Object* parent = nullptr);

    // A new frame's decode budget; the next pictures of the queue.
    void OnInput(Engine& engine) override;
    void OnLateUpdate(Engine& engine) override;

    // SceneSource
    [[nodiscard]] bool HasScene(std::string_view name) const override;
    [[nodiscard]] bool BuildScene(Scene& scene, std::string_view name) override;

    // The file a resource path and extension name, "content/UI/MainUI.prefab".
    std::string FileName(std::string_view path, std::string_view extension) const;

private:
    enum class TreeKind { Prefab, Scene };

    PrefabRef LoadTree(std::string_view path, TreeKind kind);
    PrefabRef ParseTree(const std::string& path, const std::string& file, std::string_view text, TreeKind kind);
    PrefabRef LoadNested(const std::string& path, std::string& why);
    Object* BuildGuarded(Scene& scene, const TreeTemplate& tree, size_t rootIndex, Object* parent);
    static Object* Guarded(Scene& scene, Object* parent, const std::string& what,
                           const std::function<Object*()>& build);
    [[nodiscard]] bool CheckPath(std::string_view path, std::string_view kind) const;
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> ReadPictureFile(std::string_view path) const;
    void KeepDecoded(const PictureDecodeJob& job);

    Scene& scene_;
    std::filesystem::path root_;
    std::map<std::string, PrefabRef, std::less<>> prefabs_;
    std::map<std::string, PrefabRef, std::less<>> scenes_;
    std::map<std::string, PictureRef, std::less<>> pictures_;
    PictureDecodeQueue decodes_{kDecodesPerFrame};
    std::map<std::string, std::weak_ptr<PictureDecodeJob>, std::less<>> decoding_;  // by resource path
    std::map<std::string, SoundRef, std::less<>> sounds_;
    std::map<std::string, FontRef, std::less<>> fonts_;
    std::optional<nlohmann::json>
        palette_;  // read once; an object, empty when missing or broken  // misses too, as none
    std::set<std::string, std::less<>> loading_;  // prefabs being parsed, against self-inclusion
};

}  // namespace engine
