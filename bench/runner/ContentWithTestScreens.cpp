/*
 * Builds a content folder out of symbolic links: the game's own entries go in first, then the test
 * screens fill the gaps and the test scene is added.
 */
#include "ContentWithTestScreens.h"

#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Links every entry of `from` into `to`, except the names in `skip`.
void LinkEntries(const fs::path& from, const fs::path& to, std::initializer_list<const char*> skip,
                 std::error_code& error) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path name = entry.path().filename();
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || name == s;
        // A relative link target would be resolved from the link's own folder, hence the absolute
        // path.
        if (!skipped && !error) fs::create_symlink(fs::absolute(entry.path()), to / name, error);
    }
}

}  // namespace

fs::path ContentWithTestScreens(const fs::path& content, const fs::path& testContent, const fs::path& where) {
    std::error_code error;
    fs::remove_all(where, error);
    fs::create_directories(where / "UI", error);
    fs::create_directories(where / "Scenes", error);
    // These two stay real folders with their entries linked one by one; linked whole, the test
    // files added below would land in the game's own content.
    LinkEntries(content, where, {"UI", "Scenes"}, error);
    LinkEntries(content / "UI", where / "UI", {}, error);
    LinkEntries(content / "Scenes", where / "Scenes", {}, error);
    for (const char* screen : {"MainUI", "GamingUI", "LoseUI", "WinUI"}) {
        const fs::path file = fs::path("UI") / (std::string(screen) + ".prefab");
        // A screen the game already has was linked above and is kept.
        if (!error && !fs::exists(where / file))
            fs::create_symlink(fs::absolute(testContent / file), where / file, error);
    }
    const fs::path scene = fs::path("Scenes") / "RunnerTest.scene";
    // Not checked for first: a scene of that name in the game's content makes the link fail and
    // the result empty.
    if (!error) fs::create_symlink(fs::absolute(testContent / scene), where / scene, error);
    if (error) {
        engine::Log::Error("bench: cannot lay the test screens over " + content.string() + " at " + where.string() +
                           ": " + error.message());
        return {};
    }
    return where;
}
