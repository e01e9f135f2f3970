/*
 * Feeds argument lists to CommandLine::Parse and checks its two outcomes: filled options, or no
 * options with a message and an exit code. The Parse helper adds the program name and a default
 * content folder, so a case lists only its flags. Flags that are left out must give the defaults.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

CommandLine Parse(std::vector<const char*> args) {
    // The first argument is by convention the program's name, so without this the first flag would
    // stand in its place.
    args.insert(args.begin(), "hipporun");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), "/default/content");
}

TEST(AppOptions, ReadsTheRunOptions) {
    const CommandLine line =
        Parse({"--headless", "--script", "-", "--seed", "42", "--fps", "30", "--size", "540x960", "--data-dir", "/d",
               "--settings", "/s.json", "--test", "yes", "--platform", "android"});
    ASSERT_TRUE(line.options) << line.message;
    const AppOptions& o = *line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.framesPerSecond, 30);
    EXPECT_EQ(o.screenSize, glm::ivec2(540, 960));
    EXPECT_EQ(o.settings.dataDir, "/d");
    EXPECT_EQ(o.settings.settingsFile, std::filesystem::path("/s.json"));
    EXPECT_EQ(o.settings.test, true);
    EXPECT_EQ(o.platformKind, PlatformKind::Android);
    EXPECT_EQ(o.contentDir, "/default/content");

    const CommandLine plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->seed);
    EXPECT_FALSE(plain.options->settings.test);
    EXPECT_FALSE(plain.options->settings.dataDir);
    EXPECT_EQ(plain.options->screenSize, glm::ivec2(1080, 1920));
}

TEST(AppOptions, SizeSetsWindowAndScreenAndScreenshotAtTakesTimeAndFile) {
    // One --size sets both sizes, which differ by default: a 540x960 window and a 1080x1920
    // screen. --screenshot-at takes two words, the seconds and then the file.
    const CommandLine sized = Parse({"--size", "720x1280", "--screenshot-at", "2.5", "/tmp/at.png"});
    ASSERT_TRUE(sized.options) << sized.message;
    EXPECT_EQ(sized.options->windowSize, glm::ivec2(720, 1280));
    EXPECT_EQ(sized.options->screenSize, glm::ivec2(720, 1280));
    ASSERT_TRUE(sized.options->screenshotAt);
    EXPECT_DOUBLE_EQ(sized.options->screenshotAt->seconds, 2.5);
    EXPECT_EQ(sized.options->screenshotAt->file, std::filesystem::path("/tmp/at.png"));

    const CommandLine plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->windowSize, glm::ivec2(540, 960)) << "a portrait window by default";
    EXPECT_FALSE(plain.options->screenshotAt);
}

TEST(AppOptions, RefusesBadOptionsWithExitCode2) {
    // The three sizes lack a height, have a zero width and have a negative height; they carry
    // --headless so that the size is what is refused. The last two cases have a time that is no
    // number and a missing file.
    const std::vector<std::vector<const char*>> cases = {
        {"--script", "a.txt"},  // scripts run headless only
        {"--headless", "--size", "1080"},
        {"--headless", "--size", "0x10"},
        {"--headless", "--size", "10x-5"},
        {"--fps", "0"},
        {"--seed", "-1"},
        {"--test", "perhaps"},
        {"--platform", "windows"},
        {"--registration-test-key", "k"},  // keys never come from a command line
        {"--no-such-flag"},
        {"--screenshot-at", "soon", "a.png"},
        {"--screenshot-at", "1"},
    };
    for (const auto& args : cases) {
        const CommandLine line = Parse(args);
        EXPECT_FALSE(line.options) << args.front();
        EXPECT_EQ(line.exitCode, 2) << args.front();
        EXPECT_FALSE(line.message.empty());
    }
    // Help gives no options either, so a caller has to tell it from a refusal by the exit code, 0
    // against 2.
    const CommandLine help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--script"), std::string::npos);
}

}  // namespace
}  // namespace engine
