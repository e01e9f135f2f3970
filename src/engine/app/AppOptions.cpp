/*
 * Turns the command line into either a complete set of options or an exit code with a message.
 * Parse binds each flag to a local or an option field, lets CLI11 fill them, then checks by hand
 * what the library's own checks do not cover. Options are put into the result as the last step, so
 * a caller that finds none has help text or an error to print. Size parsing is separate and
 * strict.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <vector>

#include <CLI/CLI.hpp>

namespace engine {
namespace {

[[nodiscard]] std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, so "1080p" fails although its digits parse. A
    // leading plus sign or space fails as well, since from_chars accepts neither.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > 16384) return std::nullopt;
    return value;
}

// Flags are bound by reference, so the targets must outlive the parse. The settings file and test
// flag go through plain strings, which lets Parse tell an absent value from a given one.
void AddSettingsFlags(CLI::App& app, SettingsFlags& flags, std::string& settingsFile, std::string& test) {
    app.add_option("--settings", settingsFile, "machine settings file (JSON)");
    app.add_option("--data-dir", flags.dataDir, "per-user data folder");
    app.add_option("--test", test, "use the test server (true/false)");
    app.add_option("--test-base-url", flags.testBaseUrl, "test server base URL");
    app.add_option("--production-base-url", flags.productionBaseUrl, "production server base URL");
    app.add_option("--ca-file", flags.caFile, "extra CA certificate file for the server");
}

}  // namespace

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    // Splits at the first x: "1080x1920" gives "1080" and "1920". In "1x2x3" the height text is
    // "2x3", which ParseSide rejects; "1080x" leaves an empty height and fails too.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::filesystem::path defaultContentDir) {
    CommandLine result;
    AppOptions options;
    options.contentDir = std::move(defaultContentDir);
    // Starts as the default folder, so leaving out --content writes the same path back at the end.
    std::string contentDir = options.contentDir.string();
    std::string size;
    std::string settingsFile;
    std::string test;
    std::string platformKind = "other";
    uint32_t seed = 0;

    CLI::App app{"hipporun: a 3D runner game", "hipporun"};
    app.add_flag("--headless", options.headless, "run without a window at a fixed frame rate");
    app.add_option("--script", options.script, "automation script to run (- for standard input)");
    app.add_option("--content", contentDir, "content folder");
    app.add_option("--scene", options.startScene, "start scene");
    auto* seedOption = app.add_option("--seed", seed, "seed of the game's random source");
    app.add_option("--fps", options.framesPerSecond, "frames per second (headless: fixed; desktop: cap)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--size", size, "window size WxH (headless: the screen size)");
    std::vector<std::string> screenshotAt;
    // Takes exactly two values, so both indexes used below exist whenever the list is not empty.
    app.add_option("--screenshot-at", screenshotAt, "SECONDS FILE: write a PNG at that game time")->expected(2);
    app.add_option("--platform", platformKind, "platform the game believes it runs on")
        ->check(CLI::IsMember({"android", "ios", "other"}));
    app.add_option("--frames", options.frames, "headless without a script: frames to run (0: no limit)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    AddSettingsFlags(app, options.settings, settingsFile, test);

    try {
        // Writes through the references bound above; range and membership checks fail here as
        // parse errors.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = 2;
        result.message = std::string(error.what()) + "\nRun with --help for the options.";
        return result;
    }
    // Returns a copy of the result with no options set, so each failed check below can leave Parse
    // in one statement.
    auto fail = [&result](std::string message) {
        result.exitCode = 2;
        result.message = std::move(message);
        return result;
    };
    if (!size.empty()) {
        const auto parsed = ParseScreenSize(size);
        if (!parsed) return fail("--size must be WIDTHxHEIGHT, for example 1080x1920");
        // One size sets both fields; without --size they keep their different defaults, 1080x1920
        // and 540x960.
        options.screenSize = *parsed;
        options.windowSize = *parsed;
    }
    if (!screenshotAt.empty()) {
        const std::string& seconds = screenshotAt[0];
        double value = -1.0;
        const auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
        // Written as !(value >= 0.0) so that NaN is refused along with negatives; the starting -1
        // is refused too.
        if (ec != std::errc() || end != seconds.data() + seconds.size() || !(value >= 0.0) || screenshotAt[1].empty()) {
            return fail(
                "--screenshot-at needs SECONDS (0 or more) and a FILE, for example --screenshot-at 2.5 shot.png");
        }
        options.screenshotAt = AppOptions::TimedScreenshot{value, screenshotAt[1]};
    }
    if (!test.empty()) {
        options.settings.test = ParseFlagText(test);
        if (!options.settings.test) return fail("--test must be true or false");
    }
    if (!options.script.empty() && !options.headless) return fail("--script needs --headless");
    // Counting the option keeps "--seed 0" apart from no seed at all, which leaves the field
    // empty.
    if (seedOption->count() > 0) options.seed = seed;
    // The membership check has limited the text to three words, so the last branch means "other".
    options.platformKind = platformKind == "android" ? PlatformKind::Android
                           : platformKind == "ios"   ? PlatformKind::IOS
                                                     : PlatformKind::Other;
    if (!settingsFile.empty()) options.settings.settingsFile = settingsFile;
    options.contentDir = contentDir;
    result.options = std::move(options);
    return result;
}

}  // namespace engine
