/*
 * Covers the small helpers behind the requests: time zone text, registration payload, payload
 * encryption, the millisecond clock, the country code and joined ids. Environment variables and
 * replaceable platform devices supply the inputs, so results do not depend on the machine running
 * the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "support/ScopedEnv.h"
#include "engine/core/Engine.h"
#include "engine/json/Record.h"
#include "platform/headless/HeadlessPlatform.h"
#include "server/Utility.h"
#include "server/api/Wallet.h"
#include "server/api/Withdraw.h"

namespace {

using NFT::API::Wallet;

TEST(TimeZoneTextTest, SignTwoDigitHoursColonMinutes) {
    // Sign and digits have to be worked out separately. For -210 the magnitude is 3 * 60 + 30,
    // giving -03:30; rounding the hours down would give -04 instead.
    const std::pair<int, const char*> cases[] = {{480, "+08:00"},  {-300, "-05:00"}, {330, "+05:30"},  {0, "+00:00"},
                                                 {-210, "-03:30"}, {840, "+14:00"},  {-720, "-12:00"}, {345, "+05:45"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(Wallet::TimeZoneText(minutes), text) << minutes;
}

TEST(TimeZoneTextTest, RegistrationPayloadUsesTheStandardOffsetOfTheZone) {
    // Daylight saving is not included: New York reads -05:00 and Sydney +10:00 all year round.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC", "+00:00"},          {"Asia/Shanghai", "+08:00"},    {"America/New_York", "-05:00"},
        {"Asia/Kolkata", "+05:30"}, {"America/St_Johns", "-03:30"}, {"Australia/Sydney", "+10:00"}};
    // Supplies the GB in the payload, while TZ changes with each zone in the loop. Both are set
    // through scoped objects, so later tests do not inherit them.
    ScopedEnv locale("LC_ALL", "en_GB.UTF-8");
    for (const auto& [zone, text] : zones) {
        ScopedEnv tz("TZ", zone);
        EXPECT_EQ(Wallet::RegisterPayload(), std::string(R"({"countryCode":"GB","timezone":")") + text + "\"}") << zone;
    }
}

// An empty key and a key without an exponent both give no value, so a caller has to handle an
// absent payload.
TEST(TimeZoneTextTest, EncryptionNeedsAUsableKey) {
    EXPECT_FALSE(Wallet::EncryptPayload("{}", "").has_value());
    EXPECT_FALSE(Wallet::EncryptPayload("{}", "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>").has_value());
}

class FixedClockDevice : public engine::HeadlessDevice {
public:
    int64_t WallClockMillis() override { return millis; }
    int64_t millis = 0;
};

class FixedClockPlatform : public engine::HeadlessPlatform {
public:
    // Returns the derived device type, so a test can set millis without a cast.
    FixedClockDevice& device() override { return device_; }

private:
    FixedClockDevice device_;
};

TEST(UtilityTest, MillisecondNowReadsTheDeviceClock) {
    engine::Engine engine;
    // Registered under the base type, which is how the code under test finds it, while the
    // returned reference keeps the concrete type.
    auto& platform = engine.AddSystemAs<engine::Platform>(std::make_unique<FixedClockPlatform>());
    platform.device().millis = 1640995200000;  // 2022-01-01 00:00:00 UTC
    EXPECT_EQ(NFT::Utility::MillisecondNow(), 1640995200000);
}

TEST(UtilityTest, MillisecondNowFollowsAShiftedDeviceClock) {
    engine::Engine engine;
    auto& platform = engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
    ASSERT_TRUE(platform.device().ShiftWallClock(-3 * 3600 * 1000));
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read one after the other, hence the tolerance of one second around the
    // shift of -10,800,000 ms.
    EXPECT_NEAR(static_cast<double>(NFT::Utility::MillisecondNow() - now), -3.0 * 3600 * 1000, 1000.0);
}

TEST(UtilityTest, CountryCodeOnAndroidIsTheDeviceLocaleElseTheUserLocaleSettings) {
    ScopedEnv locale("LC_ALL", "de_AT.UTF-8");
    engine::Engine engine;
    auto& platform = engine.AddSystemAs<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
    platform.device().SetRegion("BR");
    EXPECT_EQ(NFT::Utility::GetCountryCode(), "AT");
    platform.SetKind(engine::PlatformKind::Android);
    EXPECT_EQ(NFT::Utility::GetCountryCode(), "BR");
    // Without a device region the result on Android is empty and does not fall back to the AT of
    // the environment.
    platform.device().SetRegion(std::nullopt);
    EXPECT_EQ(NFT::Utility::GetCountryCode(), "") << "a locale without a country";
}

TEST(WithdrawIdsTest, JoinedWithCommasInOrder) {
    using NFT::API::Withdraw;
    EXPECT_EQ(Withdraw::JoinIds({"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(Withdraw::JoinIds({"w-7"}), "w-7");
    EXPECT_EQ(Withdraw::JoinIds({}), "");
}

}  // namespace
