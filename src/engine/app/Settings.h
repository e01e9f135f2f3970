#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/json/Field.h"

namespace engine {

// Machine settings: where the game server is, how to trust it, the data folder. They come from a
// settings file, then environment variables, then command-line flags; nothing is compiled in.
struct Settings {
    bool test = false;
    std::string testBaseUrl;
    std::string productionBaseUrl;
    std::string caFile;
    // Never logged or shown.
    std::string registrationTestKey;
    std::string dataDir;

    static constexpr auto Fields() {
        return json::Fields(json::Field("test", &Settings::test), json::Field("testBaseUrl", &Settings::testBaseUrl),
                            json::Field("productionBaseUrl", &Settings::productionBaseUrl),
                            json::Field("caFile", &Settings::caFile),
                            json::Field("registrationTestKey", &Settings::registrationTestKey),
                            json::Field("dataDir", &Settings::dataDir));
    }

    // The server the client talks to: the test one when the test flag is set.
    const std::string& baseUrl() const { return test ? testBaseUrl : productionBaseUrl; }
};

// What the command line gave; unset members leave the file and environment values alone.
// There is no flag for the registration key: command lines are visible to every user of the machine.
struct SettingsFlags {
    std::optional<std::filesystem::path> settingsFile;
    std::optional<bool> test;
    std::optional<std::string> testBaseUrl;
    std::optional<std::string> productionBaseUrl;
    std::optional<std::string> caFile;
    std::optional<std::string> dataDir;
};

// Reads one environment variable; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// File, then environment (HIPPORUN_TEST, HIPPORUN_TEST_BASE_URL, HIPPORUN_PRODUCTION_BASE_URL,
// HIPPORUN_CA_FILE, HIPPORUN_REGISTRATION_TEST_KEY, HIPPORUN_DATA_DIR), then flags. An empty data
// folder becomes the default one. None, with `error` filled, when the file or a value is unusable.
[[nodiscard]] std::optional<Settings> LoadSettings(const SettingsFlags& flags, const EnvironmentLookup& environment,
                                                   std::string* error);

// $XDG_DATA_HOME/hipporun, else ~/.local/share/hipporun, else ./hipporun-data.
std::filesystem::path DefaultDataDir(const EnvironmentLookup& environment);

// "1", "true", "yes", "on" / "0", "false", "no", "off", "" (any case); none otherwise.
[[nodiscard]] std::optional<bool> ParseFlagText(std::string_view text);

}  // namespace engine
