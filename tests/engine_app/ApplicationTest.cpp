/*
 * Starts whole applications on a temporary content folder with the headless backend and checks
 * what start-up leaves behind: the data folder, its file modes, the log, the scene and the seeded
 * random numbers. Settings come in through a lookup function fed from a map, so a test does not
 * touch the process environment. The log is static and outlives an application, which lets a test
 * read why a start failed after that application is gone.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace engine {
namespace {

// Members are destroyed in reverse order, so the application goes before the backend it was given
// and the folder that holds its content.
struct Started {
    TempFolder folder;
    HeadlessBackend backend;
    std::unique_ptr<Application> app;
    bool ok = false;

    // Only Empty.scene is written, so another scene name makes the start fail. A failed start
    // shows in ok alone, which callers check before they use app.
    explicit Started(std::map<std::string, std::string> env, std::string scene = "Empty") {
        folder.Write("content/Scenes/Empty.scene", R"({"roots": [{"name": "Root"}]})");
        AppOptions options;
        options.headless = true;
        options.contentDir = folder.path() / "content";
        options.startScene = std::move(scene);
        options.seed = 42;
        app = std::make_unique<Application>(options, backend);
        // The lambda owns the map, and a name that is not in it gives nullopt, which differs from
        // a variable set to an empty string.
        ok = app->Start([env = std::move(env)](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }
};

TEST(Application, StartsWithDataFolderLogAndSeed) {
    TempFolder data;
    // Neither nested nor data exists yet, so the start has to create both levels.
    Started run({{"HIPPORUN_DATA_DIR", (data.path() / "nested" / "data").string()},
                 {"HIPPORUN_REGISTRATION_TEST_KEY", "reg-key-5d1e"},
                 {"HIPPORUN_TEST", "1"},
                 {"HIPPORUN_TEST_BASE_URL", "https://127.0.0.1:1/api/v1/"}});
    ASSERT_TRUE(run.ok);
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "nested" / "data"));
    EXPECT_EQ(run.app->settings().registrationTestKey, "reg-key-5d1e");
    EXPECT_NE(run.app->engine().scene().Find("Root"), nullptr);

    // A new generator with the same seed must agree on the first number, which also shows that
    // start-up drew none from the engine's generator.
    Random expected(42);
    EXPECT_EQ(run.app->engine().random().Range(0, 1000000), expected.Range(0, 1000000));

    Log::Info("log line with UTF-8: Ünïcödé ✓");
    // The file is read while the application is still running, so the line must have reached the
    // disk by now without a shutdown.
    std::ifstream in(data.path() / "nested" / "data" / "hipporun.log");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("https://127.0.0.1:1/api/v1/"), std::string::npos);
    EXPECT_NE(file.str().find("Ünïcödé ✓"), std::string::npos);
    // The base URL has to be in the log, but the registration key must appear neither in the lines
    // kept in memory nor in the file.
    for (const Log::Line& line : Log::Lines()) EXPECT_EQ(line.text.find("reg-key-5d1e"), std::string::npos);
    EXPECT_EQ(file.str().find("reg-key-5d1e"), std::string::npos);
}

std::filesystem::perms Mode(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST(Application, TheDataFolderAndItsFilesAreTheOwnersOnly) {
    // In octal these are 0700 for the folder and 0600 for a file.
    constexpr auto folderMode = std::filesystem::perms::owner_all;
    constexpr auto fileMode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // The second round begins with a folder and files at 0777; notes.txt checks that a file is
    // narrowed whatever its name.
    for (const bool existing : {false, true}) {
        TempFolder data;
        const std::filesystem::path dir = data.path() / "data";
        if (existing) {
            // What an earlier build left: everything readable by everyone.
            data.Write("data/hipporun.log", "[info] old\n");
            data.Write("data/analytics.jsonl", "{}\n");
            data.Write("data/notes.txt", "x");
            std::filesystem::permissions(dir, std::filesystem::perms::all);
            for (const char* name : {"hipporun.log", "analytics.jsonl", "notes.txt"})
                std::filesystem::permissions(dir / name, std::filesystem::perms::all);
        }
        Started run({{"HIPPORUN_DATA_DIR", dir.string()}});
        ASSERT_TRUE(run.ok);
        EXPECT_EQ(Mode(dir), folderMode) << "existing " << existing;
        // The count keeps the loop below from passing on a folder without files.
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            EXPECT_EQ(Mode(entry.path()), fileMode) << entry.path() << " existing " << existing;
        }
        EXPECT_GE(files, existing ? 5u : 2u) << "the log and the store, and what was there";
        // The log is static, so it lets go of the file before this round's folder is removed.
        EXPECT_TRUE(Log::SetFile({}));
    }
}

TEST(Application, RefusesToStartOnBadSettingsOrScene) {
    TempFolder data;
    const std::string dir = (data.path() / "d").string();
    EXPECT_FALSE(Started({{"HIPPORUN_DATA_DIR", dir}, {"HIPPORUN_TEST", "sometimes"}}).ok);
    EXPECT_FALSE(Started({{"HIPPORUN_DATA_DIR", dir}}, "NoSuchScene").ok);
    EXPECT_TRUE(Log::Contains("no start scene NoSuchScene"));
    // A plain file stands where a parent folder is needed, so creating sub fails whatever rights
    // the user has.
    data.Write("file", "x");
    EXPECT_FALSE(Started({{"HIPPORUN_DATA_DIR", (data.path() / "file" / "sub").string()}}).ok);
    EXPECT_TRUE(Log::Contains("cannot create the data folder"));
}

}  // namespace
}  // namespace engine
