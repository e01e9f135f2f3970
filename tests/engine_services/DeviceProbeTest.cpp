/*
 * Tests what the engine learns about its device: standard time offset, region and decimal
 * separator of the locale, and whether a network route exists. Most cases feed in text, either as
 * arguments or through environment variables held by ScopedEnv for the length of a scope, so they
 * do not depend on the machine. The last test is the exception and reads the real interfaces.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <ctime>

#include "support/ScopedEnv.h"
#include "engine/services/Locale.h"
#include "engine/services/NetworkProbe.h"
#include "engine/services/TimeZone.h"

namespace engine {
namespace {

// POSIX counts hours west of Greenwich, so the sign in tz is the reverse of minutes: CST-8 is
// +480, and NST3:30 is -(3 * 60 + 30) = -210.
struct ZoneCase {
    const char* tz;
    int minutes;
    const char* text;
};

class StandardOffset : public ::testing::TestWithParam<ZoneCase> {};

// POSIX rule strings need no zone database; the rules include daylight saving that must not count.
TEST_P(StandardOffset, IgnoresDaylightSaving) {
    ScopedEnv tz("TZ", GetParam().tz);
    EXPECT_EQ(TimeZone::StandardOffsetMinutes(), GetParam().minutes);
    EXPECT_EQ(TimeZone::FormatOffset(TimeZone::StandardOffsetMinutes()), GetParam().text);
}

// The zone AEST has its summer time from October to April, so taking the offset in January would
// be wrong there, just as taking it in July would be for EST. Names in angle brackets may contain
// digits and signs, which must not be mistaken for the offset.
INSTANTIATE_TEST_SUITE_P(Zones, StandardOffset,
                         ::testing::Values(ZoneCase{"UTC0", 0, "+00:00"}, ZoneCase{"CST-8", 480, "+08:00"},
                                           ZoneCase{"EST5EDT,M3.2.0,M11.1.0", -300, "-05:00"},
                                           ZoneCase{"IST-5:30", 330, "+05:30"},
                                           ZoneCase{"NST3:30NDT,M3.2.0,M11.1.0", -210, "-03:30"},
                                           ZoneCase{"AEST-10AEDT,M10.1.0,M4.1.0/3", 600, "+10:00"},
                                           ZoneCase{"<+0545>-5:45", 345, "+05:45"}, ZoneCase{"<-03>3", -180, "-03:00"},
                                           ZoneCase{"GMT0IST,M3.5.0/1,M10.5.0", 0, "+00:00"},
                                           ZoneCase{"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 765, "+12:45"}));

TEST(FormatOffset, WritesSignHoursAndMinutes) {
    // -30 is the telling case: -30 / 60 is 0 and loses the sign, so the sign has to come from the
    // whole number.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "+00:00"},    {480, "+08:00"}, {-300, "-05:00"}, {330, "+05:30"}, {-30, "-00:30"},
        {-570, "-09:30"}, {840, "+14:00"}, {-720, "-12:00"}, {59, "+00:59"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(TimeZone::FormatOffset(minutes), text) << minutes;
}

TEST(LocaleRegion, ReadsTheRegionOfALocaleName) {
    // The region stands after the underscore and ends at a dot or an at sign. Two letters, raised
    // to upper case, or three digits count; three letters, a letter with a digit, or nothing do
    // not.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"en_US.UTF-8", "US"},    {"de_DE", "DE"},         {"zh_CN.GB18030@stroke", "CN"},
        {"sr_RS@latin", "RS"},    {"es_419.UTF-8", "419"}, {"pt_br.utf8", "BR"},
        {"C", std::nullopt},      {"POSIX", std::nullopt}, {"C.UTF-8", std::nullopt},
        {"en", std::nullopt},     {"", std::nullopt},      {"en_", std::nullopt},
        {"en_USA", std::nullopt}, {"en_U1", std::nullopt},
    };
    for (const auto& [name, region] : cases) EXPECT_EQ(Locale::RegionOf(name), region) << name;
}

TEST(LocaleNumbers, ReadsTheDecimalSeparatorOfALocaleName) {
    // The language decides, and it is matched whole: dex_DE keeps the point although it begins
    // with de and names the region DE.
    const std::vector<std::pair<std::string, char>> cases = {
        {"de_DE.UTF-8", ','}, {"fr_CA", ','}, {"pt_BR.utf8", ','},  {"ru_RU@latin", ','}, {"en_US.UTF-8", '.'},
        {"en_GB", '.'},       {"zh_CN", '.'}, {"ja_JP.UTF-8", '.'}, {"C", '.'},           {"POSIX", '.'},
        {"C.UTF-8", '.'},     {"", '.'},      {"dex_DE", '.'},
    };
    for (const auto& [name, separator] : cases) EXPECT_EQ(Locale::DecimalSeparatorOf(name), separator) << name;
}

TEST(LocaleRegion, FollowsThePosixOrderOfVariables) {
    // Both of these outrank LANG, so whatever the machine running the test has set must be out of
    // the way first.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv ctype("LC_CTYPE", nullptr);
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Locale::Region(), "FR");
    {
        ScopedEnv ctypeSet("LC_CTYPE", "ja_JP.UTF-8");
        EXPECT_EQ(Locale::Region(), "JP");
        // LC_ALL wins over LC_CTYPE, and its value C has no region. The answer is then none; the
        // search does not go on to the next variable.
        ScopedEnv allSet("LC_ALL", "C");
        EXPECT_EQ(Locale::Region(), std::nullopt);
    }
    // An empty LC_ALL counts as not set. LC_CTYPE is back to its outer state after the block, so
    // LANG decides again.
    ScopedEnv emptyAll("LC_ALL", "");
    EXPECT_EQ(Locale::Region(), "FR");
}

const std::set<std::string, std::less<>> kEth0Up = {"eth0"};
// The column titles that open the Linux IPv4 route table; on their own they must not count as a
// route.
const char* kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkProbe, CountsRoutesOnUpInterfacesOtherThanLoopback) {
    const std::string ipv4Default =
        std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    // Has no gateway, only a subnet, and still counts as reachable.
    const std::string ipv4Subnet =
        std::string(kIpv4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const std::string ipv4Loopback =
        std::string(kIpv4Header) + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n";
    // The default route again, but with flags 0002, which lack the lowest bit that 0001 and 0003
    // carry; without it the route is not up.
    const std::string ipv4Down =
        std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    // The IPv6 table has no title row, and the interface name comes last on the line instead of
    // first.
    const std::string ipv6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
        "00000400 00000002 00000000 00000003     eth0\n";
    // What every up interface has even without a network: link-local, multicast, its own address, loopback.
    const std::string ipv6Always =
        "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "00000100 00000002 00000000 00000001     eth0\n"
        "ff000000000000000000000000000000 08 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "00000100 00000003 00000000 00000001     eth0\n"
        "fd000000000000000000000000000002 80 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "00000000 00000003 00000000 80200001     eth0\n"
        "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "00000000 00000002 00000000 80200001       lo\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200       lo\n";

    struct Case {
        const char* name;
        std::string v4;
        std::string v6;
        std::set<std::string, std::less<>> up;
        bool reachable;
    };
    // The IPv6 default route comes with a bare IPv4 title row, so it alone must give the answer.
    // In the loopback case eth0 is up and has IPv6 rows of its own, yet the result is false, so
    // those rows must be told apart from real routes. Short or senseless lines are passed over
    // without error.
    const std::vector<Case> cases = {
        {"ipv4 default route", ipv4Default, "", kEth0Up, true},
        {"local network only", ipv4Subnet, "", kEth0Up, true},
        {"ipv6 default route", kIpv4Header, ipv6Default + ipv6Always, kEth0Up, true},
        {"interface down", ipv4Default, ipv6Default, {}, false},
        {"loopback only", ipv4Loopback, ipv6Always, kEth0Up, false},
        {"route not up", ipv4Down, "", kEth0Up, false},
        {"no tables", "", "", kEth0Up, false},
        {"garbage", "x\ny z\n", "not a route\n", kEth0Up, false},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkProbe::HasRoute(c.v4, c.v6, c.up), c.reachable) << c.name;
}

// The live probe reads this machine: loopback never counts, and with no other interface up there is no route.
TEST(NetworkProbe, LiveProbeReadsThisMachine) {
    const auto up = NetworkProbe::UpInterfaces();
    EXPECT_FALSE(up.contains("lo"));
    if (up.empty()) {
        EXPECT_FALSE(NetworkProbe::IsReachable());
    } else {
        // The set is not empty in this branch, so naming its first entry in the message is valid.
        EXPECT_TRUE(NetworkProbe::IsReachable()) << "interfaces up: " << *up.begin();
    }
}

}  // namespace
}  // namespace engine
