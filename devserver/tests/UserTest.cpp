#include "ServerTest.h"

#include <sstream>

namespace devserver::test {

namespace {

class UserTest : public ServerTest {
protected:
    // The code of the newest outbox mail to the address.
    std::string mailedCode(const std::string& email) {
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

    const Json wrong = post("user:bindEmail", {{"email", email}, {"code", code == "000000" ? "111111" : "000000"}});
    EXPECT_EQ(wrong["code"], "SD033");
    ASSERT_EQ(post("user:bindEmail", {{"email", email}, {"code", code}})["success"], true);
    EXPECT_EQ(post("user:bindEmail", {{"email", email}, {"code", code}})["success"], false) << "a code works once";
    const Json login = checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}));
    EXPECT_EQ(login["data"]["email"], email);

    ctl({"clock", "--advance", "61s"});
    ASSERT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "Login"}})["success"], true);
    const Json byMail = checked(client.post("user:emailLogin", {{"email", email}, {"code", mailedCode(email)}}));
    ASSERT_EQ(byMail["success"], true) << byMail.dump();
    EXPECT_EQ(byMail["data"]["email"], email);
    EXPECT_EQ(byMail["data"]["walletAddress"], wallet["walletAddress"]);
}

TEST_F(UserTest, VerificationCodesHaveASixtySecondCooldown) {
    const std::string email = "a@example.org";
    ASSERT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}})["success"], true);
    const Json again = get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}});
    EXPECT_EQ(again["code"], "SD031");
    EXPECT_EQ(again["data"]["status"], "false");
    EXPECT_GT(again["data"]["cooldown"].get<long long>(), 0);
    ctl({"clock", "--advance", "60s"});
    EXPECT_EQ(get("user:sendVerifyCode", {{"email", email}, {"type", "BindEmail"}})["success"], true);
    for (const char* bad : {"nope", "a@b", "@example.com", "a b@example.com"}) {
        EXPECT_EQ(get("user:sendVerifyCode", {{"email", bad}, {"type", "BindEmail"}})["code"], "SD030") << bad;
    }
    EXPECT_EQ(get("user:sendVerifyCode", {{"email", "b@example.org"}, {"type", "Other"}})["code"], "SD037");
}

TEST_F(UserTest, NameAvatarAndProfile) {
    EXPECT_EQ(post("user:modifyName", {{"name", "Hungry Hippo"}})["data"], 1);
    EXPECT_EQ(checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}))["data"]["userName"],
              "Hungry Hippo");
    for (const std::string& bad :
         {std::string(), std::string(" padded"), std::string(25, 'x'), std::string("tab\there")}) {
        EXPECT_EQ(post("user:modifyName", {{"name", bad}})["code"], "SD035") << bad;
    }
    const Json avatars = get("user:avatarList")["data"];
    ASSERT_GE(avatars.size(), 2u);
    const std::string chosen = avatars[1]["avatar"];
    EXPECT_EQ(post("user:setAvatar", {{"avatarId", chosen}})["success"], true);
    EXPECT_EQ(get("user:profile")["data"]["avatar"], chosen);
    EXPECT_EQ(post("user:setAvatar", {{"avatarId", "../cert.pem"}})["code"], "SD036");

    const std::string base = get("sys:resourcesUrls")["data"]["images"]["hippo"];
    const auto picture = client.fetch(base + "/" + chosen);
    EXPECT_EQ(picture.status, 200) << "pictures need no authorisation";
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    EXPECT_EQ(client.fetch(base + "/missing.png").status, 404);
}

}  // namespace

}  // namespace devserver::test
