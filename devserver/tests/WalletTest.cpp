/*
 * Follows a wallet from registration through login, balances, key export and token refresh, and
 * checks the files the server keeps in its data folder. Most tests begin from the wallet and token
 * that the fixture already holds. Registration is also driven by hand, with payloads encrypted
 * under the right or the wrong key, to see which code answers which mistake. The last test stops
 * the server and searches its database files for secrets.
 */
#include "ServerTest.h"

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace devserver::test {

namespace {

using WalletTest = ServerTest;

TEST_F(WalletTest, SettingsFileCarriesTheClientContract) {
    const Json& s = server.settings();
    EXPECT_EQ(s.value("test", false), true);
    EXPECT_EQ(s.value("testBaseUrl", ""), server.baseUrl());
    EXPECT_EQ(s.value("productionBaseUrl", ""), server.baseUrl());
    EXPECT_TRUE(std::regex_match(server.baseUrl(), std::regex(R"(https://127\.0\.0\.1:\d+/api/v1/)")));
    EXPECT_EQ(s.value("caFile", ""), (server.dir() / "cert.pem").string());
    const std::string key = s.value("registrationTestKey", "");
    // A 2048-bit modulus is 256 bytes, or 344 Base64 characters. The exponent takes 4 and the tags
    // 67, which makes 415.
    EXPECT_EQ(key.size(), 415u);
    // AQAB is Base64 for the bytes 01 00 01, the exponent 65537. The exponent stands before the
    // modulus here, as in freshXmlKey.
    EXPECT_EQ(key.rfind("<RSAKeyValue><Exponent>AQAB</Exponent><Modulus>", 0), 0u);
    for (const char* file : {"seal.key", "registration-key.pem", "tls-key.pem", "cert.pem", "state.sqlite"}) {
        struct stat st {};
        ASSERT_EQ(stat((server.dir() / file).c_str(), &st), 0) << file;
        // The mask drops the file type bits. 0600 lets the owner read and write and gives others
        // nothing.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

TEST_F(WalletTest, CertificateIsTrustedForLocalhostToo) {
    // The text after the last ':' holds the port and also the path, such as "PORT/api/v1/", so it
    // completes the new base URL as it is.
    const std::string port = server.baseUrl().substr(server.baseUrl().rfind(':') + 1);
    HttpsClient byName("https://localhost:" + port, server.settings().value("caFile", ""));
    const auto reply = byName.get("server:status");
    // CURLE_OK shows that the certificate also matches the name localhost, since curl checks the
    // host name by default.
    EXPECT_EQ(reply.curl, CURLE_OK);
    EXPECT_EQ(reply.status, 200);
}

TEST_F(WalletTest, RegistrationMakesWalletHippoAndWelcomeZep) {
    const std::string words = wallet.value("words", "");
    std::istringstream in(words);
    int count = 0;
    for (std::string w; in >> w;) {
        ++count;
    }
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(std::regex_match(wallet.value("walletAddress", ""), std::regex("0x[0-9a-f]{40}")));
    EXPECT_FALSE(wallet.value("userName", "").empty());
    for (const char* member : {"loginTime", "refreshTime", "expiresIn", "userId"}) {
        EXPECT_TRUE(wallet[member].is_number_integer()) << member;
    }
    const Json hippos = get("nfts:myHippos");
    ASSERT_EQ(hippos["data"].size(), 1u);
    // The first hippo is in use from the start. This reply gives its id as text while the list
    // gives a number, hence the conversion.
    EXPECT_EQ(get("game:getUsingHippo")["data"], std::to_string(hippos["data"][0]["id"].get<long long>()));
    const Json assets = get("assets:balance")["data"];
    EXPECT_EQ(assets[0]["assetsType"], "ZEP");
    EXPECT_EQ(assets[0]["balance"], "200");
}

// The phrase is compared without trimming: one space before or after it is enough for a refusal,
// and so is an empty phrase. A login also hands out a token different from the one already held.
TEST_F(WalletTest, LoginFindsTheWalletByThePhraseExactlyAsTyped) {
    const std::string words = wallet.value("words", "");
    const Json login = checked(client.post("wallet:login", {{"mnemonic", words}}));
    ASSERT_EQ(login["success"], true);
    EXPECT_EQ(login["data"]["walletAddress"], wallet["walletAddress"]);
    EXPECT_EQ(login["data"]["email"], "");
    EXPECT_NE(login["data"]["token"], token);
    for (const std::string& typed : {words + " ", " " + words, std::string("")}) {
        const Json refused = checked(client.post("wallet:login", {{"mnemonic", typed}}));
        EXPECT_EQ(refused["success"], false) << "'" << typed << "'";
    }
}

// Each case spoils one part of a valid request. SD010 stands for a bad or absent gid, SD011 for
// data that is absent or cannot be decrypted, and SD012 for data that decrypts to an unacceptable
// payload.
TEST_F(WalletTest, RegistrationRefusesBadRequests) {
    const std::string key = server.settings().value("registrationTestKey", "");
    const std::string good = encryptForKey(key, R"({"countryCode":"DE","timezone":"-03:30"})");
    const std::string otherKey = freshXmlKey();
    struct Case {
        Params params;
        const char* code;
    };
    // Cutting the last 4 characters leaves 340, still whole Base64 groups, but they hold 255 bytes
    // where the key needs 256. So that case tests the cipher length and not the Base64 form.
    const std::vector<Case> cases = {
        {{{"gid", "abc"}, {"data", good}}, "SD010"},
        {{{"gid", "0"}, {"data", good}}, "SD010"},
        {{{"data", good}}, "SD010"},
        {{{"gid", "1011"}}, "SD011"},
        {{{"gid", "1011"}, {"data", "not base64!"}}, "SD011"},
        {{{"gid", "1011"}, {"data", good.substr(0, good.size() - 4)}}, "SD011"},
        {{{"gid", "1011"}, {"data", encryptForKey(otherKey, R"({"countryCode":"US","timezone":"+08:00"})")}}, "SD011"},
        {{{"gid", "1011"}, {"data", encryptForKey(key, "not json")}}, "SD012"},
        {{{"gid", "1011"}, {"data", encryptForKey(key, R"({"timezone":"+08:00"})")}}, "SD012"},
        {{{"gid", "1011"}, {"data", encryptForKey(key, R"({"countryCode":"US","timezone":"8:00"})")}}, "SD012"},
        {{{"gid", "1011"}, {"data", encryptForKey(key, R"({"countryCode":"US","timezone":"+25:00"})")}}, "SD012"},
        {{{"gid", "1011"}, {"data", encryptForKey(key, R"({"countryCode":7,"timezone":"+08:00"})")}}, "SD012"},
    };
    for (const auto& c : cases) {
        const Json reply = checked(client.post("wallet:register", c.params));
        EXPECT_EQ(reply["success"], false);
        EXPECT_EQ(reply["code"], c.code) << reply.dump();
    }
    // The good payload passes after all the refusals, which shows that the cases with a bad gid
    // failed because of the gid.
    EXPECT_EQ(checked(client.post("wallet:register", {{"gid", "1011"}, {"data", good}}))["success"], true);
    const Json emptyCountry = checked(
        client.post("wallet:register",
                    {{"gid", "1011"}, {"data", encryptForKey(key, R"({"countryCode":"","timezone":"+00:00"})")}}));
    EXPECT_EQ(emptyCountry["success"], true) << "a device locale may name no country";
}

TEST_F(WalletTest, BalancesExportKeyAndRefreshToken) {
    ctl({"balance", "--wallet", "--asset", "BNB", "--set", "0.5"});
    ctl({"balance", "--wallet", "--asset", "USDC", "--set", "2"});
    const Json balances = get("wallet:balance")["data"];
    ASSERT_EQ(balances.size(), 2u);
    // USDC comes first although BNB was set first, so the order does not follow the ctl calls.
    EXPECT_EQ(balances[0]["asset"], "USDC");
    EXPECT_EQ(balances[0]["toUsd"], "2");
    EXPECT_EQ(balances[1]["asset"], "BNB");
    EXPECT_EQ(balances[1]["balance"], "0.5");
    // 0.5 BNB shown as 150 means a rate of 300 dollars each. Amounts are text, without trailing
    // zeros.
    EXPECT_EQ(balances[1]["toUsd"], "150");

    const Json key = get("wallet:exportKey");
    // 64 hex digits are the 32 bytes of a private key.
    EXPECT_TRUE(std::regex_match(key["data"].get<std::string>(), std::regex("0x[0-9a-f]{64}")));
    EXPECT_EQ(get("wallet:exportKey")["data"], key["data"]) << "the same key every time";

    const Json refreshed = post("wallet:refreshToken");
    ASSERT_EQ(refreshed["success"], true);
    // Kept before token is overwritten, because get sends whatever token holds and the old one is
    // tried again below.
    const std::string old = token;
    token = refreshed["data"]["token"];
    EXPECT_EQ(get("user:profile")["success"], true);
    token = old;
    EXPECT_EQ(get("user:profile")["code"], "SD401") << "the refreshed token ends the old one";
}

// The new wallet has its own address and phrase, and logging in with that phrase must work like
// for a registered one.
TEST_F(WalletTest, CreateMakesAnotherWalletForALoggedInPlayer) {
    const Json created = post("wallet:create");
    ASSERT_EQ(created["success"], true);
    EXPECT_NE(created["data"]["walletAddress"], wallet["walletAddress"]);
    EXPECT_NE(created["data"]["words"], wallet["words"]);
    EXPECT_EQ(checked(client.post("wallet:login", {{"mnemonic", created["data"]["words"]}}))["success"], true);
}

TEST_F(WalletTest, NoSecretIsStoredInTheClear) {
    const std::string words = wallet.value("words", "");
    const std::string key = get("wallet:exportKey")["data"];
    // The phrase and the key had to be fetched before this. stop waits for the process to end, so
    // the files no longer change while they are read.
    server.stop();
    // SQLite can remove the -wal file on a clean close. It then reads as empty and the checks
    // hold.
    for (const char* file : {"state.sqlite", "state.sqlite-wal"}) {
        std::ifstream in(server.dir() / file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        const std::string bytes = content.str();
        EXPECT_EQ(bytes.find(words), std::string::npos) << file;
        EXPECT_EQ(bytes.find(token), std::string::npos) << file;
        // The leading 0x is cut off so that the hex digits are found even if stored without it.
        EXPECT_EQ(bytes.find(key.substr(2)), std::string::npos) << file;
    }
}

}  // namespace

}  // namespace devserver::test
