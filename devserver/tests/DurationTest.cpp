// `ctl clock` durations: one sign, whole numbers, five units, at most 100 years whatever the spelling.
#include "Duration.h"
#include "ServerTest.h"

namespace devserver::test {

namespace {

// Every refused spelling must give nullopt, never a clipped or wrapped number, because the
// expected value is compared as an optional.
TEST(Duration, ReadsOneSignAWholeNumberAndAUnitWithinAHundredYears) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    const std::int64_t day = 24LL * 3600 * 1000;
    // The limit is inclusive: 36500 days x 86,400,000 ms is 3,153,600,000,000 ms, so that amount
    // passes in either unit and one more millisecond is refused. Leading zeros do not make a
    // number too long, while the huge rows would overflow 64 bits if multiplied before a range
    // check.
    const std::vector<Case> cases = {
        {"+25h", 25LL * 3600 * 1000},
        {"-3d", -3 * day},
        {"90m", 90LL * 60 * 1000},
        {"30s", 30000},
        {"0ms", 0},
        {"36500d", 36500 * day},
        {"-36500d", -36500 * day},
        {"3153600000000ms", 3153600000000},
        {"000000000000000000000000001s", 1000},
        {"36501d", std::nullopt},
        {"3153600000001ms", std::nullopt},
        {"+-200000000000000d", std::nullopt},
        {"+-9223372036854775808ms", std::nullopt},
        {"-9223372036854775808ms", std::nullopt},
        {"9223372036854775807ms", std::nullopt},
        {"99999999999999999999999999d", std::nullopt},
        {"--1h", std::nullopt},
        {"-+1h", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"h", std::nullopt},
        {"12", std::nullopt},
        {"1.5h", std::nullopt},
        {" 1h", std::nullopt},
        {"1 h", std::nullopt},
        {"1hh", std::nullopt},
        {"0x10s", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDurationMs(c.text), c.ms) << c.text;
    }
}

class ClockTest : public ServerTest {};

// The limit holds for the sum of the advances: 36000 + 600 days is 36600, over 36500, though each
// step alone is allowed. Refused steps exit with 1, and the last request shows that the server
// still answers.
TEST_F(ClockTest, OffsetStaysWithinAHundredYears) {
    ctl({"clock", "--advance", "36000d"});
    EXPECT_EQ(server.ctl({"clock", "--advance", "+600d"}).exitCode, 1);
    EXPECT_EQ(server.ctl({"clock", "--advance=+-200000000000000d"}).exitCode, 1);
    ctl({"clock", "--advance=-36000d"});
    EXPECT_EQ(server.ctl({"clock", "--advance=+-9223372036854775808ms"}).exitCode, 1);
    EXPECT_EQ(get("server:status")["success"], true);
}

}  // namespace

}  // namespace devserver::test
