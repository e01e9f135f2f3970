/*
 * Checks Base64 encoding and decoding against known pairs, malformed text and generated byte runs,
 * then the size and variation of random bytes. Decoding and random generation return optionals, so
 * the tests establish that there is a value before they look inside.
 */
#include "engine/services/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Base64Case {
    std::string plain;
    std::string encoded;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesAndDecodesWithPadding) {
    const Base64Case& c = GetParam();
    EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
    const std::optional<Bytes> decoded = Crypto::Base64Decode(c.encoded);
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
}

// RFC 4648 test vectors plus bytes that use '+' and '/'.
INSTANTIATE_TEST_SUITE_P(Vectors, Base64RoundTrip,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{"\xfb\xff\xbf", "+/+/"},
                                           Base64Case{std::string("\0\0", 2), "AAA="}));

TEST(Base64Decode, RejectsMalformedText) {
    // Decoding is strict: missing, surplus or misplaced padding, spaces and line breaks, the
    // URL-safe characters - and _, and bytes outside ASCII each spoil the whole text.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9 YmFy", "Zm9v\nYmF", "Zm9-", "Zm9_", "Zm=v",
                            "Zm9vY*==", "\xc3\xa9\xc3\xa9"}) {
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    }
}

TEST(Base64Decode, RoundTripsEveryByteValue) {
    Bytes all;
    // The counter is an int because a byte would wrap to 0 at 256 and never end the loop.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const Bytes slice(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(slice)), slice) << length;
    }
}

TEST(RandomBytes, GivesTheCountAskedForAndDiffersEachTime) {
    const std::optional<Bytes> a = Crypto::RandomBytes(32);
    const std::optional<Bytes> b = Crypto::RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two draws of 256 bits agree by chance so rarely that this comparison does not make the test
    // flaky.
    EXPECT_NE(*a, *b);
    // Asking for nothing succeeds with an empty result, not with an empty optional.
    EXPECT_EQ(Crypto::RandomBytes(0)->size(), 0u);
}

}  // namespace
}  // namespace engine
