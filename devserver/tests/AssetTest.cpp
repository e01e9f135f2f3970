/*
 * Checks balances, the exchange from ZEP to USDC and withdrawals against a server. Each test sets
 * its starting balances with ctl, acts through get and post, and reads the outcome back with
 * assets(). The steps within a test build on each other: expected balances include what earlier
 * steps took or refunded.
 */
#include "ServerTest.h"

namespace devserver::test {

namespace {

class AssetTest : public ServerTest {
protected:
    // Keys the balance list by asset so that tests need not know its order. An absent asset yields
    // a null value, which fails the comparison.
    std::map<std::string, Json> assets() {
        std::map<std::string, Json> out;
        // The list is copied out first: looping directly over a part of the temporary reply would
        // leave a dangling reference.
        const Json list = get("assets:balance")["data"];
        for (const auto& a : list) {
            out[a["assetsType"]] = a;
        }
        return out;
    }
};

TEST_F(AssetTest, BalanceListsGameAssetsWithDollarValues) {
    ctl({"balance", "--asset", "ZEP", "--set", "123456"});
    ctl({"balance", "--asset", "USDC", "--set", "3.25"});
    ctl({"balance", "--asset", "BNB", "--set", "0.1"});
    auto a = assets();
    EXPECT_EQ(a["ZEP"]["balance"], "123456");
    // 123456 ZEP at 0.0001 dollars each make 12.3456. The 0.1 BNB below come to 30, so one BNB
    // counts as 300.
    EXPECT_EQ(a["ZEP"]["toUsd"], "12.3456");
    EXPECT_EQ(a["ZEP"]["free"], "123456");
    EXPECT_EQ(a["USDC"]["toUsd"], "3.25");
    EXPECT_EQ(a["BNB"]["toUsd"], "30");
    EXPECT_TRUE(a["BNB"]["order"].is_number_integer());
}

TEST_F(AssetTest, ExchangeZepForUsdcAtTheQuotedRate) {
    EXPECT_EQ(get("assets:exchangeRate", {{"from", "ZEP"}, {"to", "USDC"}})["data"], "0.0001");
    EXPECT_EQ(get("assets:exchangeRate", {{"from", "USDC"}, {"to", "ZEP"}})["code"], "SD100");
    ctl({"balance", "--asset", "ZEP", "--set", "50000"});
    // 20000 ZEP at 0.0001 buy 2 USDC and leave 30000 of the 50000. The player had no USDC before,
    // so the balance is exactly 2.
    const Json done = post("assets:exchange", {{"from", "ZEP"}, {"amount", "20000"}, {"to", "USDC"}});
    ASSERT_EQ(done["success"], true) << done.dump();
    auto a = assets();
    EXPECT_EQ(a["ZEP"]["balance"], "30000");
    EXPECT_EQ(a["USDC"]["balance"], "2");

    struct Case {
        const char* amount;
        const char* code;
    };
    // 30000.5 lies just above the 30000 left. 0.00001 ZEP would buy 0.000000001 USDC, less than
    // the smallest unit, and gets a code of its own.
    for (const Case& c : std::vector<Case>{{"0", "SD101"},
                                           {"-5", "SD101"},
                                           {"abc", "SD101"},
                                           {"", "SD101"},
                                           {"1e999", "SD101"},
                                           {"30000.5", "SD102"},
                                           {"0.00001", "SD103"}}) {
        const Json refused = post("assets:exchange", {{"from", "ZEP"}, {"amount", c.amount}, {"to", "USDC"}});
        EXPECT_EQ(refused["code"], c.code) << c.amount;
        EXPECT_FALSE(refused["msg"].get<std::string>().empty());
    }
    EXPECT_EQ(assets()["ZEP"]["balance"], "30000") << "refusals change nothing";
}

TEST_F(AssetTest, WithdrawalChecksAmountAgainstBalanceAndFee) {
    ctl({"balance", "--asset", "USDC", "--set", "10"});
    const Json fee = get("withdraw:queryFee", {{"asset", "USDC"}, {"amount", "5"}});
    ASSERT_EQ(fee["success"], true);
    EXPECT_EQ(fee["data"]["amount"], "1");
    EXPECT_EQ(fee["data"]["asset"], "USDC");
    EXPECT_EQ(get("withdraw:queryFee", {{"asset", "ZEP"}, {"amount", "5"}})["code"], "SD110");

    struct Case {
        const char* amount;
        const char* code;
    };
    // With a balance of 10 and a fee of 1, 10.01 is too much, while 1 and 0.5 leave nothing after
    // the fee.
    for (const Case& c :
         std::vector<Case>{{"0", "SD101"}, {"x", "SD101"}, {"10.01", "SD102"}, {"1", "SD111"}, {"0.5", "SD111"}}) {
        EXPECT_EQ(post("withdraw:apply", {{"asset", "USDC"}, {"amount", c.amount}})["code"], c.code) << c.amount;
    }
    const Json applied = post("withdraw:apply", {{"asset", "USDC"}, {"amount", "2.5"}});
    ASSERT_EQ(applied["success"], true) << applied.dump();
    EXPECT_TRUE(applied["data"]["amount"].is_number_integer());
    EXPECT_TRUE(applied["data"]["withdrawId"].is_string());
    // Only the 2.5 asked for is taken from the 10; the fee is not charged on top.
    EXPECT_EQ(assets()["USDC"]["balance"], "7.5");
    const Json second = post("withdraw:apply", {{"asset", "USDC"}, {"amount", "1.5E+00"}});
    ASSERT_EQ(second["success"], true) << "a general number format with exponent is read";

    const std::string a = applied["data"]["withdrawId"];
    const std::string b = second["data"]["withdrawId"];
    // The newer id is asked for first and comes first. The next test asks for the older one first,
    // so the two together pin the order of the request.
    const Json both = get("withdraw:userRecords", {{"ids", b + "," + a}})["data"];
    ASSERT_EQ(both["count"], 2);
    EXPECT_EQ(both["list"][0]["withdrawId"], b);
    EXPECT_EQ(both["list"][1]["amount"], "2.5");
    EXPECT_EQ(both["list"][1]["unread"], 0);
    EXPECT_EQ(get("withdraw:userRecords", {{"ids", ""}})["data"]["count"], 2);
    EXPECT_EQ(get("withdraw:userRecords", {{"ids", "1,x"}})["code"], "SD001");

    // The balance is 6 after the second withdrawal took 1.5, and the refund of the full 2.5, fee
    // included, brings it to 8.5.
    ctl({"withdrawal", "--id", a, "--status", "2"});
    const Json rejected = get("withdraw:userRecords", {{"ids", a}})["data"]["list"][0];
    EXPECT_EQ(rejected["status"], 2);
    EXPECT_EQ(rejected["unread"], 1);
    EXPECT_EQ(assets()["USDC"]["balance"], "8.5") << "a rejected withdrawal is refunded";
    EXPECT_EQ(post("withdraw:updateUnread", {{"ids", a + "," + b}})["data"], 1);
    EXPECT_EQ(get("withdraw:userRecords", {{"ids", a}})["data"]["list"][0]["unread"], 0);
}

// Balances run from 10 down to 2 after withdrawals of 5 and 3, then to 7 with the refund of the 5.
// Marking the other one paid must leave 7.
TEST_F(AssetTest, WithdrawalStatusMovesOnceFromAppliedAndRefundsOnce) {
    ctl({"balance", "--asset", "USDC", "--set", "10"});
    const std::string rejected = post("withdraw:apply", {{"asset", "USDC"}, {"amount", "5"}})["data"]["withdrawId"];
    const std::string paid = post("withdraw:apply", {{"asset", "USDC"}, {"amount", "3"}})["data"]["withdrawId"];
    ASSERT_EQ(assets()["USDC"]["balance"], "2");

    ctl({"withdrawal", "--id", rejected, "--status", "2"});
    EXPECT_EQ(assets()["USDC"]["balance"], "7");
    ctl({"withdrawal", "--id", paid, "--status", "1"});
    struct Move {
        const std::string& id;
        const char* status;
    };
    // Tries both final states against all three statuses, their own included, since repeating a
    // rejection is the likeliest way to refund twice.
    for (const Move& m :
         std::vector<Move>{{rejected, "0"}, {rejected, "2"}, {rejected, "1"}, {paid, "0"}, {paid, "2"}, {paid, "1"}}) {
        // Calls server.ctl directly because the exit code is what is being tested.
        EXPECT_EQ(server.ctl({"withdrawal", "--id", m.id, "--status", m.status}).exitCode, 1)
            << m.id << " -> " << m.status << ": a final state stays";
    }
    // A second refund of the 5 would show 12 here, and a refund of the paid 3 would show 10.
    EXPECT_EQ(assets()["USDC"]["balance"], "7") << "refunded exactly once";
    const Json list = get("withdraw:userRecords", {{"ids", rejected + "," + paid}})["data"]["list"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["status"], 2);
    EXPECT_EQ(list[1]["status"], 1);
}

}  // namespace

}  // namespace devserver::test
