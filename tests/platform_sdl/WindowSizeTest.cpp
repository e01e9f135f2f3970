/*
 * Runs two tables of text through the window size parser and the web address check. Neither test
 * opens a window; both functions are called directly with plain strings.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/WindowSize.h"

using namespace platform::sdl;

TEST(WindowSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> expected;
    };
    // The separator may be x or X, and 64 and 8192 are accepted where 63 is refused. Signs,
    // spaces, a missing side or a third number yield an empty optional.
    const Case cases[] = {
        {"540x960", glm::ivec2(540, 960)},
        {"1080X1920", glm::ivec2(1080, 1920)},
        {"64x8192", glm::ivec2(64, 8192)},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"-540x960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"63x960", std::nullopt},
        {"540 x960", std::nullopt},
        {"99999999999x1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.expected) << c.text;
}

TEST(SdlBrowser, OnlyWebUrlsAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme must stand at the very start, in either case, and something must follow the
    // slashes. A space or line break anywhere in the rest refuses the address.
    const Case cases[] = {
        {"https://example.org/page?a=1", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
        {"-https://x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlBrowser::IsWebUrl(c.url), c.web) << c.url;
}
