/*
 * Tests the player's email binding, verification codes, name and avatar. Codes are not in the
 * reply to sendVerifyCode, so mailedCode reads them from the outbox that ctl prints. Cool-downs
 * and attempt limits are passed by advancing the server's clock. EmailCodeTest starts with a bound
 * address and covers wrong guesses when logging in by email.
 */
#include "ServerTest.h"

#include <fmt/format.h>

#include <sstream>

namespace devserver::test {

namespace {

class UserTest : public ServerTest {
protected:
    // The code of the newest outbox mail to the address.
    std::string mailedCode(const std::string& email) {
        // The outbox has one JSON object per line. Later matches overwrite earlier ones, so the
        // last mail to the address wins, and lines that do not parse are skipped. No match gives
        // an empty string.
        const auto outbox = server.ctl({"outbox"});
        std::string code;
        std::istringstream in(outbox.out);
        for (std::string line; std::getline(in, line);) {
            const Json mail = Json::parse(line, nullptr, false);
            if (!mail.is_discarded() && mail["to"] == email) {
                code = mail["code"];
            }
        }
        return code;
    }
};

TEST_F(UserTest, BindEmailWithAMailedCodeThenLogInByEmail) {
    const std::string email = "hippo+fan@example.com";
    const Json sent = get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}});
    ASSERT_EQ(sent["success"], true);
    EXPECT_EQ(sent["data"]["status"], "true");
    EXPECT_EQ(sent["data"]["cooldown"], 60);
    const std::string code = mailedCode(email);
    ASSERT_EQ(code.size(), 6u) << "the '+' arrives unchanged and the code is in the outbox";

    // The guess is swapped when the real code happens to be 000000, so it is wrong in any case.
    // One wrong try must not use up the code, as the next line still binds with it.
    const Json wrong = post("user:bindEmail", {{"email", email}, {"code", code == "000000" ? "111111" : "000000"}});
    EXPECT_EQ(wrong["code"], "SD033");
    ASSERT_EQ(post("user:bindEmail", {{"email", email}, {"code", code}})["success"], true);
    EXPECT_EQ(post("user:bindEmail", {{"email", email}, {"code", code}})["success"], false) << "a code works once";
    const Json login = checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}));
    EXPECT_EQ(login["data"]["email"], email);

    // Passes the 60-second cool-down started by the first mail, or the second send would be
    // refused.
    ctl({"clock", "--advance", "61s"});
    ASSERT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "Login"}})["success"], true);
    const Json byMail = checked(client.post("user:emailLogin", {{"email", email}, {"code", mailedCode(email)}}));
    ASSERT_EQ(byMail["success"], true) << byMail.dump();
    EXPECT_EQ(byMail["data"]["email"], email);
    EXPECT_EQ(byMail["data"]["walletAddress"], wallet["walletAddress"]);
}

// Binds the address before each test, so that login by email has an account to find.
class EmailCodeTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        ASSERT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}})["success"], true);
        ASSERT_EQ(post("user:bindEmail", {{"email", email}, {"code", mailedCode(email)}})["success"], true);
    }

    // A fresh Login code, past the send cool-down and the attempt window.
    std::string newCode() {
        // SetUp has just sent a mail and made one bind attempt. 61 seconds clear both the
        // cool-down and the attempt count, so each test starts with its full number of tries.
        ctl({"clock", "--advance", "61s"});
        EXPECT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "Login"}})["success"], true);
        return mailedCode(email);
    }

    // Goes through client without a token, as a player who is not logged in would.
    Json login(const std::string& code) {
        return checked(client.post("user:emailLogin", {{"email", email}, {"code", code}}));
    }

    // Turns n into six digits, 5 becoming "000005". If that is the real code, "999999" takes its
    // place, so the result differs from code.
    static std::string otherThan(const std::string& code, int n) {
        std::string wrong = fmt::format("{:06d}", n);
        return wrong == code ? "999999" : wrong;
    }

    const std::string email = "guess@example.com";
};

// Four wrong tries give SD033 and the fifth gives SD034, which then also meets the right code.
// That makes six attempts, below the ten a minute at which SD038 would answer instead.
TEST_F(EmailCodeTest, ACodeDiesAfterFiveWrongTries) {
    const std::string code = newCode();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(login(otherThan(code, i))["code"], "SD033") << "wrong try " << i;
    }
    const Json fifth = login(otherThan(code, 5));
    EXPECT_EQ(fifth["code"], "SD034");
    EXPECT_EQ(fifth["msg"], "Too many wrong codes: ask for a new verification code");
    EXPECT_EQ(login(code)["code"], "SD034") << "the right digits no longer help";

    const std::string fresh = newCode();
    EXPECT_EQ(login(fresh)["success"], true) << "a new code has its own tries";
}

TEST_F(EmailCodeTest, AttemptsPerAddressAreLimitedPerMinute) {
    const std::string code = newCode();
    for (int i = 1; i <= 10; ++i) {
        // Only SD038 is ruled out, because the code itself dies on the fifth wrong try and the
        // answer changes on the way.
        EXPECT_NE(login(otherThan(code, i))["code"], "SD038") << "attempt " << i;
    }
    // The eleventh attempt within the minute is refused even with the right digits.
    const Json limited = login(code);
    EXPECT_EQ(limited["code"], "SD038");
    EXPECT_NE(limited["msg"].get<std::string>().find("try again in"), std::string::npos) << limited.dump();
    EXPECT_EQ(post("user:bindEmail", {{"email", email}, {"code", code}})["code"], "SD038") << "binding counts too";
    ctl({"clock", "--advance", "30s"});
    EXPECT_EQ(login(code)["code"], "SD038");

    // newCode adds 61s to the 30s above, so 91s have passed since the ten attempts.
    EXPECT_EQ(login(newCode())["success"], true) << "a minute later a new code works";
}

TEST_F(UserTest, VerificationCodesHaveASixtySecondCooldown) {
    const std::string email = "a@example.org";
    ASSERT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}})["success"], true);
    const Json again = get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}});
    EXPECT_EQ(again["code"], "SD031");
    EXPECT_EQ(again["data"]["status"], "false");
    EXPECT_GT(again["data"]["cooldown"].get<long long>(), 0);
    // Exactly 60s is enough; the cool-down does not include its last second.
    ctl({"clock", "--advance", "60s"});
    EXPECT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}})["success"], true);
    for (const char* bad : {"nope", "a@b", "@example.com", "a b@example.com"}) {
        EXPECT_EQ(get("user:sendVerifyCode", {{"email", bad}, {"type", "BindEmail"}})["code"], "SD030") << bad;
    }
    // A valid address not used before, so the refusal concerns the type alone.
    EXPECT_EQ(get("user:sendVerifyCode", {{"email", "b@example.org"}, {"type", "Other"}})["code"], "SD037");
}

TEST_F(UserTest, NameAvatarAndProfile) {
    EXPECT_EQ(post("user:modifyName", {{"name", "Hungry Hippo"}})["data"], 1);
    EXPECT_EQ(checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}))["data"]["userName"],
              "Hungry Hippo");
    // In order: empty, a leading space, 25 characters, and a control character.
    for (const std::string& bad :
         {std::string(), std::string(" padded"), std::string(25, 'x'), std::string("tab\there")}) {
        EXPECT_EQ(post("user:modifyName", {{"name", bad}})["code"], "SD035") << bad;
    }
    const Json avatars = get("user:avatarList")["data"];
    ASSERT_GE(avatars.size(), 2u);
    const std::string chosen = avatars[1]["avatar"];
    EXPECT_EQ(post("user:setAvatar", {{"avatarId", chosen}})["success"], true);
    EXPECT_EQ(get("user:profile")["data"]["avatar"], chosen);
    // A path out of the picture folder is not an avatar from the list, so it is refused.
    EXPECT_EQ(post("user:setAvatar", {{"avatarId", "../cert.pem"}})["code"], "SD036");

    const std::string base = get("sys:resourcesUrls")["data"]["images"]["hippo"];
    const auto picture = client.fetch(base + "/" + chosen);
    EXPECT_EQ(picture.status, 200) << "pictures need no authorisation";
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    EXPECT_EQ(client.fetch(base + "/missing.png").status, 404);
}

}  // namespace

}  // namespace devserver::test
