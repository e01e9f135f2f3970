/*
 * Pins how client settings are layered and how bad input is reported. Each test passes a fake
 * environment from Environment(), and mostly a JSON file in its own TempFolder, to the engine, so
 * the process's real variables play no part. A flag beats a variable, a variable beats the file,
 * and base URLs follow the resulting test switch. Failed loads return no settings and put the
 * cause in the error string.
 */
#include "engine/app/Settings.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TempFolder.h"

namespace engine {
namespace {

// The lambda owns the map, so the lookup can outlive the call that built it. A variable set to ""
// comes back as an engaged empty string, distinct from nullopt for an absent one; the XDG test
// relies on that difference.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Settings, FileThenEnvironmentThenFlags) {
    TempFolder folder;
    const auto file = folder.Write("client-settings.json", R"({"test": true, "testBaseUrl": "https://file/t/",
        "productionBaseUrl": "https://file/p/", "caFile": "/file/ca.pem", "registrationTestKey": "file-key",
        "dataDir": "/file/data"})");
    SettingsFlags flags;
    flags.settingsFile = file;
    flags.caFile = "/flag/ca.pem";
    const auto env = Environment({{"HIPPORUN_TEST_BASE_URL", "https://env/t/"},
                                  {"HIPPORUN_CA_FILE", "/env/ca.pem"},
                                  {"HIPPORUN_REGISTRATION_TEST_KEY", "env-key"},
                                  {"HIPPORUN_TEST", "false"}});
    std::string error;
    const std::optional<Settings> settings = LoadSettings(flags, env, &error);
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(settings) << error;
    EXPECT_FALSE(settings->test);  // env over file
    EXPECT_EQ(settings->testBaseUrl, "https://env/t/");  // env over file
    EXPECT_EQ(settings->productionBaseUrl, "https://file/p/");  // file only
    EXPECT_EQ(settings->caFile, "/flag/ca.pem");  // flag over env over file
    EXPECT_EQ(settings->registrationTestKey, "env-key");
    EXPECT_EQ(settings->dataDir, "/file/data");
    // The variable turned test off, so the production URL is chosen, and only the file supplies
    // that one.
    EXPECT_EQ(settings->baseUrl(), "https://file/p/");

    // The same flags object is reused, so the settings file and the CA flag still apply. The flag
    // now beats HIPPORUN_TEST=false, which moves baseUrl() to the test URL, and that one comes
    // from the environment.
    flags.test = true;
    flags.dataDir = "/flag/data";
    const std::optional<Settings> flagged = LoadSettings(flags, env, &error);
    ASSERT_TRUE(flagged);
    EXPECT_TRUE(flagged->test);
    EXPECT_EQ(flagged->dataDir, "/flag/data");
    EXPECT_EQ(flagged->baseUrl(), "https://env/t/");
}

TEST(Settings, RelativePathsInAFileAreRelativeToIt) {
    TempFolder folder;
    SettingsFlags flags;
    flags.settingsFile = folder.Write("srv/client-settings.json", R"({"caFile": "cert.pem", "dataDir": "client"})");
    std::string error;
    const auto settings = LoadSettings(flags, Environment({}), &error);
    ASSERT_TRUE(settings) << error;
    // "cert.pem" is joined to the folder holding the settings file, here srv, not to the working
    // directory.
    EXPECT_EQ(settings->caFile, (folder.path() / "srv" / "cert.pem").string());
    EXPECT_EQ(settings->dataDir, (folder.path() / "srv" / "client").string());
}

TEST(Settings, UnusableInputIsAnErrorNamingTheCause) {
    TempFolder folder;
    struct Case {
        std::string fileText;  // empty: no such file
        std::map<std::string, std::string> env;
        std::string expectedFragment;
    };
    const Case cases[] = {
        {"", {}, "cannot read settings file"},
        {"{not json", {}, "client-settings.json"},
        {R"({"test": "yes"})", {}, "test"},
        {R"({"caFile": 3})", {}, "caFile"},
        {"{}", {{"HIPPORUN_TEST", "perhaps"}}, "HIPPORUN_TEST"},
    };
    for (const Case& c : cases) {
        SettingsFlags flags;
        // Nothing writes missing.json, so an empty fileText exercises the unreadable file path.
        flags.settingsFile =
            c.fileText.empty() ? folder.path() / "missing.json" : folder.Write("client-settings.json", c.fileText);
        std::string error;
        EXPECT_FALSE(LoadSettings(flags, Environment(c.env), &error)) << c.fileText;
        // Just a fragment is compared, which leaves the rest of the wording free to change.
        EXPECT_NE(error.find(c.expectedFragment), std::string::npos) << error;
    }
}

TEST(Settings, DefaultDataFolderFollowsXdg) {
    EXPECT_EQ(DefaultDataDir(Environment({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})), "/x/hipporun");
    // An empty XDG_DATA_HOME counts as unset and falls back to HOME.
    EXPECT_EQ(DefaultDataDir(Environment({{"XDG_DATA_HOME", ""}, {"HOME", "/h"}})), "/h/.local/share/hipporun");
    std::string error;
    // With no settings file named and no variable but HOME, loading still succeeds and takes the
    // default data folder.
    const auto settings = LoadSettings({}, Environment({{"HOME", "/h"}}), &error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->dataDir, "/h/.local/share/hipporun");
}

}  // namespace
}  // namespace engine
