// Texts from outside: only strict UTF-8 is stored, and bytes stored before that rule never break a
// reply, a token refresh or a ctl listing.
#include "ServerTest.h"
#include "Utf8.h"

#include <sqlite3.h>

namespace devserver::test {

namespace {

// Runs isUtf8 over texts on both sides of each limit. A form is overlong when fewer bytes would
// do: C1 BF decodes to 0x7F, which fits in one byte. F4 90 80 80 decodes to 0x110000, one past the
// last code point.
TEST(Utf8, AcceptsOnlyWellFormedText) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"Hungry Hippo", true},
        {"\xC3\xA9t\xC3\xA9", true},  // été
        {"\xE6\xB2\xB3\xE9\xA9\xAC", true},  // 河马
        {"\xF0\x9F\xA6\x9B", true},  // U+1F99B
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF, the last code point
        {"\xEF\xBF\xBD", true},  // U+FFFD
        {"Bob\xFF", false},
        {"A\xC0\x80", false},  // overlong NUL
        {"\xC1\xBF", false},  // overlong 2-byte
        {"\xE0\x80\xAF", false},  // overlong 3-byte
        {"\xF0\x80\x80\xAF", false},  // overlong 4-byte
        {"\xED\xA0\x80", false},  // U+D800, a surrogate
        {"\xED\xBF\xBF", false},  // U+DFFF
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // 5-byte form
        {"\xE6\xB2", false},  // cut short
        {"\x80", false},  // lone continuation byte
        {"\xC3\xA9\xC3", false},  // cut short at the end
        {std::string("a\0b", 3), true},  // NUL is a code point; name rules refuse it separately
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
    }
}

// Adds a way to place bytes in the database without passing the server's input checks, and a way
// to read the user name back through a login.
class TextInputTest : public ServerTest {
protected:
    // Writes straight into the state file, as data stored by an older server would be there.
    void storeRaw(const std::string& sql, const std::string& value) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((server.dir() / "state.sqlite").c_str(), &db), SQLITE_OK);
        // The server is running on the same file, so a locked database is waited for, up to 5
        // seconds, instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // The statement needs one '?' for the value. SQLite stores the bytes without checking that
        // they are UTF-8, and the explicit length keeps zero bytes.
        sqlite3_bind_text(stmt, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        // EXPECT rather than ASSERT, so that a failed step still reaches finalize and close.
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    std::string name() {
        return checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}))["data"]["userName"];
    }
};

// Each operation answers with the code it uses for its own bad input: SD035 for a name, SD030 for
// an email, SD001 for a phrase or a key. A refused name gives data 0 and an accepted one gives 1.
TEST_F(TextInputTest, TextParametersThatAreNotUtf8AreRefusedWithTheOperationsCode) {
    const std::string before = name();
    for (const std::string bad : {"Bob\xFF", "A\xC0\x80", "x\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const Json reply = post("user:modifyName", {{"name", bad}});
        EXPECT_EQ(reply["code"], "SD035") << ::testing::PrintToString(bad);
        EXPECT_EQ(reply["data"], 0);
    }
    // The refusals must leave the stored name as it was.
    EXPECT_EQ(name(), before);
    EXPECT_EQ(post("user:modifyName", {{"name", "\xE6\xB2\xB3\xE9\xA9\xAC"}})["data"], 1);
    EXPECT_EQ(name(), "\xE6\xB2\xB3\xE9\xA9\xAC");

    EXPECT_EQ(checked(client.post("user:emailLogin", {{"email", "a\xFF@example.com"}, {"code", "1"}}))["code"],
              "SD030");
    EXPECT_EQ(checked(client.post("wallet:login", {{"mnemonic", "able\xC0\x80"}}))["code"], "SD001");
    EXPECT_EQ(get("game:vpnConfig", {{"key", "k\xFE"}})["code"], "SD001");
}

// Puts the bad bytes once in each kind of argument: a hippo's name, a config value, a config key
// and an avatar. ctl must exit with 1 and store nothing.
TEST_F(TextInputTest, CtlArgumentsThatAreNotUtf8AreRefused) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"hippo", "grant", "--name", "Y\xFF"},
             {"vpn-config", "--key", "k", "--value", "\xFE"},
             {"vpn-config", "--key", "\xED\xA0\x80", "--value", "v"},
             {"hippo", "grant", "--avatar", "A\xC0\x80"},
         }) {
        const auto result = server.ctl(args);
        EXPECT_EQ(result.exitCode, 1) << args[0] << " " << args[1];
    }
    ctl({"hippo", "list"});
    // The one hippo is the player's first, so neither refused grant added another.
    EXPECT_EQ(get("nfts:myHippos")["data"].size(), 1u) << "nothing was granted";
    ctl({"vpn-config", "--key", "k", "--value", "\xE6\xB2\xB3"});
    EXPECT_EQ(get("game:vpnConfig", {{"key", "k"}})["data"], "\xE6\xB2\xB3");
}

// Plants bad bytes in a user name, a hippo name and a config value, then reads them back through
// replies and listings. Each bad byte comes out as one U+FFFD, so FF gives one and C0 80 gives
// two.
TEST_F(TextInputTest, StoredBytesThatAreNotUtf8NeverBreakARepliesOrListings) {
    // Neither UPDATE has a WHERE clause, so all rows of the table change.
    storeRaw("UPDATE users SET name = ?", "Bob\xFF");
    storeRaw("UPDATE hippos SET name = ?", "Y\xC0\x80");
    // The server's key "k" is stored in meta under the prefix "vpnConfig.".
    storeRaw("INSERT INTO meta(key, value) VALUES('vpnConfig.k', ?)", "\xFE");

    const Json login = checked(client.post("wallet:login", {{"mnemonic", wallet["words"]}}));
    ASSERT_EQ(login["success"], true) << login.dump();
    EXPECT_EQ(login["data"]["userName"], "Bob\xEF\xBF\xBD") << "shown with U+FFFD";

    const Json refreshed = post("wallet:refreshToken");
    ASSERT_EQ(refreshed["success"], true) << refreshed.dump();
    const std::string fresh = refreshed["data"]["token"];
    EXPECT_EQ(checked(client.get("user:profile", {}, token))["code"], "SD401") << "the old token ended";
    EXPECT_EQ(checked(client.get("user:profile", {}, fresh))["success"], true);
    // The fixture's token has just ended, so the requests below need the new one.
    token = fresh;

    const Json hippos = get("nfts:myHippos");
    ASSERT_EQ(hippos["success"], true);
    EXPECT_EQ(hippos["data"][0]["name"], "Y\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(get("game:vpnConfig", {{"key", "k"}})["data"], "\xEF\xBF\xBD");

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"show"}, {"hippo", "list"}}) {
        const auto result = server.ctl(args);
        EXPECT_EQ(result.exitCode, 0) << args[0] << ": " << result.out;
        // Exit code 0 alone would not show that the damaged text was listed, so the replacement
        // character is looked for too.
        EXPECT_NE(result.out.find("\xEF\xBF\xBD"), std::string::npos) << result.out;
    }
}

}  // namespace

}  // namespace devserver::test
