#include "engine/app/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/json/Record.h"

namespace engine {
namespace {

[[nodiscard]] bool ReadFile(const std::filesystem::path& file, Settings& settings, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read settings file " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    json::Error jsonError;
    if (!json::ReadLenient(text.str(), settings, &jsonError)) {
        if (error) *error = "settings file " + file.string() + ": " + jsonError.Text();
        return false;
    }
    // Paths in a settings file are relative to the file, so a server can write a folder-local one.
    const std::filesystem::path base = file.parent_path();
    for (std::string* path : {&settings.caFile, &settings.dataDir}) {
        if (!path->empty() && std::filesystem::path(*path).is_relative()) *path = (base / *path).string();
    }
    return true;
}

[[nodiscard]] bool ApplyEnvironment(const EnvironmentLookup& environment, Settings& settings, std::string* error) {
    if (auto value = environment("HIPPORUN_TEST")) {
        const std::optional<bool> flag = ParseFlagText(*value);
        if (!flag) {
            if (error) *error = "HIPPORUN_TEST is not a boolean: " + *value;
            return false;
        }
        settings.test = *flag;
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"HIPPORUN_TEST_BASE_URL", &settings.testBaseUrl},
        {"HIPPORUN_PRODUCTION_BASE_URL", &settings.productionBaseUrl},
        {"HIPPORUN_CA_FILE", &settings.caFile},
        {"HIPPORUN_REGISTRATION_TEST_KEY", &settings.registrationTestKey},
        {"HIPPORUN_DATA_DIR", &settings.dataDir},
    };
    for (const auto& [name, member] : texts) {
        if (auto value = environment(name)) *member = *value;
    }
    return true;
}

void ApplyFlags(const SettingsFlags& flags, Settings& settings) {
    if (flags.test) settings.test = *flags.test;
    if (flags.testBaseUrl) settings.testBaseUrl = *flags.testBaseUrl;
    if (flags.productionBaseUrl) settings.productionBaseUrl = *flags.productionBaseUrl;
    if (flags.caFile) settings.caFile = *flags.caFile;
    if (flags.dataDir) settings.dataDir = *flags.dataDir;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::optional<bool> ParseFlagText(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") return true;
    if (lower.empty() || lower == "0" || lower == "false" || lower == "no" || lower == "off") return false;
    return std::nullopt;
}

std::optional<Settings> LoadSettings(const SettingsFlags& flags, const EnvironmentLookup& environment,
                                     std::string* error) {
    Settings settings;
    if (flags.settingsFile && !ReadFile(*flags.settingsFile, settings, error)) return std::nullopt;
    if (!ApplyEnvironment(environment, settings, error)) return std::nullopt;
    ApplyFlags(flags, settings);
    if (settings.dataDir.empty()) settings.dataDir = DefaultDataDir(environment).string();
    return settings;
}

std::filesystem::path DefaultDataDir(const EnvironmentLookup& environment) {
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        return std::filesystem::path(*xdg) / "hipporun";
    }
    if (auto home = environment("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "hipporun";
    }
    return std::filesystem::path("hipporun-data");
}

}  // namespace engine
