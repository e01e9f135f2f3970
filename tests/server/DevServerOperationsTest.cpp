// The write operations and refusals of every endpoint group, through the real client against devserver,
// with the server's state steered by `devserver ctl`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/EventJournal.h"
#include "server/DevServerTest.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"
#include "server/api/Shop.h"
#include "server/api/Tasks.h"
#include "server/api/User.h"
#include "server/api/Wallet.h"
#include "server/api/Withdraw.h"

namespace {

using namespace NFT::API;

// Product() compares these names with productName exactly, so case and spacing must match the
// server's.
constexpr const char* kStaminaPotion = "Potion Of Stamina";
constexpr const char* kHealthPotion = "Potion Of Health";

// Gives each test a registered and logged-in wallet. Ctl changes the server's state from outside,
// while the other helpers act and read back through the client, so a check covers the server's
// effect and the client's parsing together. Helpers that return a value report trouble with EXPECT
// or ADD_FAILURE, since ASSERT can only be used in functions returning void.
class DevServerOperationsTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        // A failed ASSERT in the base leaves only the base's SetUp. Without this check the
        // registration would go on with a server or client that may not exist.
        if (HasFatalFailure()) return;
        const auto registered = Register();
        ASSERT_TRUE(registered && registered->success && registered->data && registered->data->words);
        words_ = *registered->data->words;
        const auto login = Login(words_);
        ASSERT_TRUE(login && login->success && NFTServer::Instance()->Token());
    }

    // Turns one asynchronous API call into a plain return value. The lambda must hand the callback
    // it receives to its API call, or the wait gets no reply. R cannot be deduced from a lambda,
    // so callers name it. None means that no record came; a refusal by the server is still a
    // record, with success false.
    template <class R>
    std::optional<R> Call(const std::function<void(Callback<R>)>& send) {
        Answer<R> answer;
        send(answer.callback());
        return Wait(answer);
    }

    // Runs a ctl command that must succeed.
    template <class... Args>
    std::string Ctl(const Args&... args) {
        const std::optional<std::string> out = server_->Ctl(args...);
        EXPECT_TRUE(out.has_value()) << "ctl refused";
        // After a refusal the test has already failed and goes on with an empty string.
        return out.value_or("");
    }

    // The game-account balance of `asset` as the server reports it; none without an entry.
    std::optional<std::string> Balance(const std::string& asset) {
        const auto reply =
            Call<WithdrawAssetsBalanceResult>([](auto done) { Withdraw::Instance().Withdraw_AssetsBalance(done); });
        // A lost or refused reply gives none as well, just like an asset without an entry.
        if (!reply || !reply->success || !reply->data) return std::nullopt;
        for (const auto& entry : *reply->data) {
            // The balance stays the server's decimal text, so tests compare spelling too: "200" is
            // not "200.0".
            if (entry.assetsType == asset) return entry.balance;
        }
        return std::nullopt;
    }

    // The stamina left to the hippo in use. It differs from the stamina in a hippo's properties,
    // which is the maximum and does not fall when a level is cleared.
    std::optional<int64_t> Stamina() {
        const auto reply = Call<GameStaminaResult>([](auto done) { Game::Instance().Game_Stamina(done); });
        if (!reply || !reply->success) return std::nullopt;
        return reply->data;
    }

    // An empty list stands for a failed call as well as for no hippos, so callers check the size
    // before they take the first one.
    std::vector<NFTSData> MyHippos() {
        const auto reply = Call<NFTSMyHipposResult>([](auto done) { NFTS::Instance().NFTS_MyHippos(done); });
        if (!reply || !reply->success || !reply->data) return {};
        return *reply->data;
    }

    // The result has the form of NFTSData::ID(), so it can be compared with that directly.
    std::optional<std::string> HippoInUse() {
        const auto reply = Call<GameGetUsingHippoResult>([](auto done) { Game::Instance().Game_GetUsingHippo(done); });
        if (!reply || !reply->success) return std::nullopt;
        return reply->data;
    }

    // The properties of the first hippo, the one in use after registration.
    std::optional<::HipposProperties> StarterProperties() {
        const auto hippos = MyHippos();
        // None covers both an empty list and a hippo without properties.
        return hippos.empty() ? std::nullopt : hippos.front().HipposProperties();
    }

    // The server id of the first hippo, the one in use after registration.
    std::string StarterId() {
        const auto hippos = MyHippos();
        EXPECT_FALSE(hippos.empty());
        // ctl's --id takes the numeric id. ID() would not do here, because it becomes the token
        // address once a hippo has one.
        return hippos.empty() ? "" : std::to_string(hippos.front().id);
    }

    // Reports a cleared level for the hippo in use. This is no plain read: each accepted call
    // credits ZEP and takes one stamina, so its place among the balance and stamina checks
    // matters.
    std::optional<GameEarnedCalculationResult> Earn() {
        return Call<GameEarnedCalculationResult>([](auto done) { Game::Instance().Game_EarnedCalculation(done); });
    }

    std::optional<ShopProductListResult> Products() {
        return Call<ShopProductListResult>([](auto done) { Shop::Instance().Shop_productList(done); });
    }

    // Fetches the list anew on each call, so the cool-down in the result is the one at the
    // server's present time.
    std::optional<ProductData> Product(const std::string& name) {
        const auto list = Products();
        if (!list || !list->success || !list->data) return std::nullopt;
        for (const ProductData& product : *list->data) {
            if (product.productName == name) return product;
        }
        return std::nullopt;
    }

    // Takes two requests, one to find the product's id by its name and one to buy it. An unknown
    // product is noted as a failure and an empty id is sent, so the caller still gets a reply to
    // look at.
    std::optional<ShopProductBuyResult> Buy(const std::string& name) {
        const auto product = Product(name);
        EXPECT_TRUE(product && product->productId) << name << " is on sale";
        const std::string id = product ? product->productId.value_or("") : "";
        return Call<ShopProductBuyResult>([&](auto done) { Shop::Instance().Shop_ProductBuy(id, done); });
    }

    std::string CheckInTaskId() {
        const auto tasks = Call<TasksListResult>([](auto done) { Tasks::Instance().Tasks_List(done); });
        if (tasks && tasks->data) {
            for (const TasksListData& task : *tasks->data) {
                // Converted to text because the task calls take the id as a string.
                if (task.name == "CheckIn7Days") return std::to_string(task.id);
            }
        }
        ADD_FAILURE() << "no CheckIn7Days task";
        return "";
    }

    // Each accepted call moves the check-in on by one day, so repeated calls are not equivalent.
    std::optional<TasksDoResult> SignIn(const std::string& taskId) {
        return Call<TasksDoResult>([&](auto done) { Tasks::Instance().Tasks_Do(taskId, done); });
    }

    std::optional<WithdrawUserRecordsResult> Withdrawals() {
        return Call<WithdrawUserRecordsResult>([](auto done) { Withdraw::Instance().Withdraw_UserRecords({}, done); });
    }

    // The newest mail's code to `email` from the outbox; empty when there is none.
    std::string OutboxCode(const std::string& email) {
        // The outbox prints one JSON object per line, oldest first, so overwriting the code at
        // each match leaves the newest.
        std::istringstream lines(Ctl("outbox"));
        std::string code;
        for (std::string line; std::getline(lines, line);) {
            // The last argument turns exceptions off: a line that is not JSON gives a discarded
            // value, which fails the is_object test and is skipped.
            const auto mail = nlohmann::json::parse(line, nullptr, false);
            if (mail.is_object() && mail.value("to", "") == email) code = mail.value("code", "");
        }
        return code;
    }

    // The phrase of the wallet registered in SetUp, kept so that a test can log in again.
    std::string words_;
};

// --- Game ---

TEST_F(DevServerOperationsTest, ClearedLevelCreditsItsEarningAndCostsOneStamina) {
    const auto hippos = MyHippos();
    ASSERT_EQ(hippos.size(), 1u);
    const auto properties = hippos.front().HipposProperties();
    ASSERT_TRUE(properties && properties->efficiency && properties->efficiency->size() == 2);
    // The two entries are the lowest and highest earning of one level, both inclusive.
    const int64_t low = properties->efficiency->at(0), high = properties->efficiency->at(1);
    ASSERT_EQ(Stamina(), properties->stamina) << "a new hippo is at full stamina";
    ASSERT_EQ(Balance("ZEP"), std::optional<std::string>("200"));

    const auto earned = Earn();
    ASSERT_TRUE(earned && earned->success) << (earned ? earned->msg.value_or("") : "none");
    // The earning is not known in advance, so only its range is checked here. The balance is then
    // held to the reported amount: an earning of 12 must leave "212".
    EXPECT_GE(earned->data, low);
    EXPECT_LE(earned->data, high);
    EXPECT_EQ(Balance("ZEP"), std::to_string(200 + earned->data));
    EXPECT_EQ(Stamina(), properties->stamina - 1);
    EXPECT_EQ(StarterProperties().value_or(::HipposProperties{}).stamina, properties->stamina) << "the maximum stays";
}

// One row of server state before the level and the answer expected for it. Stamina is set before
// the clock moves when a row gives both.
struct EarningCase {
    const char* name;
    std::optional<int> stamina;  // set by ctl when given
    const char* clock;  // ctl clock advance, "" for none
    std::optional<std::string> code;  // none: the level earns
};

// Joins the logged-in fixture with the rows, so each row runs with its own SetUp and its own new
// wallet.
class EarningRefusal : public DevServerOperationsTest, public ::testing::WithParamInterface<EarningCase> {};

TEST_P(EarningRefusal, RefusesWithItsCodeAndChangesNothing) {
    const EarningCase& c = GetParam();
    const std::string hippo = StarterId();
    // This tests whether a value is given, not whether it is nonzero, so a stamina of 0 is
    // applied.
    if (c.stamina) Ctl("hippo", "edit", "--id", hippo, "--stamina", std::to_string(*c.stamina));
    // Looks at the first character, so the empty string leaves the clock alone.
    if (*c.clock) Ctl("clock", "--advance", c.clock);
    // Both values are taken after the ctl changes and before the attempt, so a later difference
    // can only stem from the attempt.
    const auto stamina = Stamina();
    const auto zep = Balance("ZEP");

    const auto earned = Earn();
    ASSERT_TRUE(earned) << c.name;
    // Rows that earn stop here, because the checks below demand unchanged stamina and balance.
    if (!c.code) {
        EXPECT_TRUE(earned->success) << c.name << ": " << earned->msg.value_or("");
        return;
    }
    EXPECT_FALSE(earned->success) << c.name;
    EXPECT_EQ(earned->code, c.code) << c.name;
    EXPECT_FALSE(earned->msg.value_or("").empty()) << c.name;
    EXPECT_EQ(Stamina(), stamina) << c.name;
    EXPECT_EQ(Balance("ZEP"), zep) << c.name;
}

// The rows sit on both sides of each limit: stamina 1 earns and 0 gives SD072, day 29 earns and
// day 30 gives SD071. The third row breaks both rules at once, and its SD071 fixes which check
// comes first.
INSTANTIATE_TEST_SUITE_P(Cases, EarningRefusal,
                         ::testing::Values(EarningCase{"stamina 0", 0, "", "SD072"},
                                           EarningCase{"health at 30 days", std::nullopt, "+30d", "SD071"},
                                           EarningCase{"health checked before stamina", 0, "+30d", "SD071"},
                                           EarningCase{"day 29 still earns", std::nullopt, "+29d", std::nullopt},
                                           EarningCase{"last stamina still earns", 1, "", std::nullopt}));

TEST_F(DevServerOperationsTest, GrantedHippoPutInUseIsTheOneThatRuns) {
    // With "auto" the test does not choose the address but reads it from the JSON that ctl prints.
    // A stamina of 3 under a maximum of 4 lets the later checks tell the current value from the
    // maximum.
    const std::string granted =
        Ctl("hippo", "grant", "--token-address", "auto", "--stamina", "3", "--stamina-max", "4");
    const auto json = nlohmann::json::parse(granted, nullptr, false);
    ASSERT_TRUE(json.is_object() && json.contains("tokenAddress")) << granted;
    const std::string tokenAddress = json["tokenAddress"].get<std::string>();

    const auto hippos = MyHippos();
    ASSERT_EQ(hippos.size(), 2u);
    // Finds the first hippo that has a token address. The starter is expected to have none, so
    // this is the granted one.
    const auto second = std::find_if(hippos.begin(), hippos.end(), [&](const NFTSData& h) { return h.tokenAddress; });
    ASSERT_NE(second, hippos.end());
    EXPECT_EQ(second->ID(), tokenAddress) << "a hippo with a token address is known by it";
    const std::string starter = hippos.front().ID();
    // The grant alone does not change which hippo is in use.
    ASSERT_EQ(HippoInUse(), starter);

    const auto set =
        Call<GameSetUsingHippoResult>([&](auto done) { Game::Instance().Game_SetUsingHippo(second->ID(), done); });
    ASSERT_TRUE(set && set->success) << (set ? set->msg.value_or("") : "none");
    EXPECT_EQ(HippoInUse(), tokenAddress);
    // The value follows the hippo in use: 3 is what ctl gave the second one.
    EXPECT_EQ(Stamina(), 3);
    ASSERT_TRUE(Earn().value_or(GameEarnedCalculationResult{}).success);
    EXPECT_EQ(Stamina(), 2) << "the hippo in use pays the stamina";

    // This id belongs to none of the player's two hippos.
    const auto foreign =
        Call<GameSetUsingHippoResult>([](auto done) { Game::Instance().Game_SetUsingHippo("987654", done); });
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(foreign->success);
    EXPECT_EQ(foreign->code, std::optional<std::string>("SD074"));
    EXPECT_EQ(HippoInUse(), tokenAddress) << "a refusal keeps the hippo in use";
}

// --- Tasks ---

TEST_F(DevServerOperationsTest, SignInOncePerTwentyFourHoursOfTheServerClock) {
    const std::string task = CheckInTaskId();
    const auto first = SignIn(task);
    ASSERT_TRUE(first && first->success) << (first ? first->msg.value_or("") : "none");
    ASSERT_TRUE(first->data && first->data->size() == 1);
    EXPECT_EQ(first->data->front().amount, std::optional<std::string>("10"));
    // The first day pays 10 on top of the starting 200.
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("210"));

    const auto again = SignIn(task);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->success);
    EXPECT_EQ(again->code, std::optional<std::string>("SD091"));
    EXPECT_FALSE(again->msg.value_or("").empty());
    Ctl("clock", "--advance", "+23h");
    // This attempt must also leave the waiting time alone. If a refusal started a new 24 hours,
    // the sign-in one hour later would be refused too.
    const auto early = SignIn(task);
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->success) << "23 hours are not a day";
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("210")) << "refusals credit nothing";

    // The advances add up: 23 hours and 1 hour make the full day since the first sign-in.
    Ctl("clock", "--advance", "+1h");
    const auto next = SignIn(task);
    ASSERT_TRUE(next && next->success) << (next ? next->msg.value_or("") : "none");
    ASSERT_TRUE(next->data && next->data->size() == 1);
    // The second day pays 20, which takes the balance from 210 to 230.
    EXPECT_EQ(next->data->front().amount, std::optional<std::string>("20"));
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("230"));

    const auto records =
        Call<TasksRecordsResult>([&](auto done) { Tasks::Instance().Tasks_Records(task, "0", "500", done); });
    ASSERT_TRUE(records && records->success && records->data && records->data->list);
    const auto& list = *records->data->list;
    // Four attempts were made and two accepted; the refused ones leave no record.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(records->data->count, 2);
    EXPECT_EQ(list[0].subId, 0);
    EXPECT_EQ(list[1].subId, 1);
    // The times are in milliseconds, so a day is 86,400,000. The difference is not negative
    // because the list runs from the older record to the newer.
    EXPECT_GE(list[1].updateTime - list[0].updateTime, 24LL * 3600 * 1000);

    const auto unknown = SignIn("999");
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->success);
    EXPECT_EQ(unknown->code, std::optional<std::string>("SD090"));
}

// --- Shop ---

TEST_F(DevServerOperationsTest, StaminaPotionRestoresStaminaThenCoolsDown) {
    // The potion costs 100, so 250 leaves the 150 checked below and still covers the second
    // purchase at the end.
    Ctl("balance", "--asset", "ZEP", "--set", "250");
    Ctl("hippo", "edit", "--id", StarterId(), "--stamina", "0");
    // Shows that the hippo really cannot run before the potion, so the level cleared afterwards is
    // the potion's doing.
    ASSERT_EQ(Earn().value_or(GameEarnedCalculationResult{}).code, std::optional<std::string>("SD072"));
    const auto before = Product(kStaminaPotion);
    ASSERT_TRUE(before && before->coolDownTime);
    // A product that can be bought now reports an empty unit together with a duration of 0.
    EXPECT_EQ(before->coolDownTime->unit, std::optional<std::string>(""));
    EXPECT_EQ(before->coolDownTime->duration, 0);

    const auto bought = Buy(kStaminaPotion);
    ASSERT_TRUE(bought && bought->success) << (bought ? bought->msg.value_or("") : "none");
    ASSERT_TRUE(StarterProperties());
    EXPECT_EQ(Stamina(), StarterProperties()->stamina) << "back to the maximum";
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("150"));
    EXPECT_TRUE(Earn().value_or(GameEarnedCalculationResult{}).success);
    // Read again rather than computed, because the level just cleared added an amount that varies.
    const auto zep = Balance("ZEP");

    const auto cooling = Product(kStaminaPotion);
    ASSERT_TRUE(cooling && cooling->coolDownTime);
    EXPECT_EQ(cooling->coolDownTime->unit, std::optional<std::string>("second"));
    // The cool-down is one hour, or 3600 seconds. The lower bound leaves up to 99 seconds for the
    // requests between the purchase and this query.
    EXPECT_GT(cooling->coolDownTime->duration, 3500);
    EXPECT_LE(cooling->coolDownTime->duration, 3600);
    const auto refused = Buy(kStaminaPotion);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->code, std::optional<std::string>("SD082"));
    EXPECT_FALSE(refused->msg.value_or("").empty());
    EXPECT_EQ(Balance("ZEP"), zep) << "a refused purchase costs nothing";

    // A full hour on top of the time already spent takes the clock past the end of the cool-down.
    Ctl("clock", "--advance", "+1h");
    const auto cooled = Product(kStaminaPotion);
    ASSERT_TRUE(cooled && cooled->coolDownTime);
    EXPECT_EQ(cooled->coolDownTime->duration, 0);
    EXPECT_TRUE(Buy(kStaminaPotion).value_or(ShopProductBuyResult{}).success);
}

TEST_F(DevServerOperationsTest, HealthPotionRestartsTheHealthOfTheHippoInUse) {
    Ctl("balance", "--asset", "ZEP", "--set", "1000");
    // One day beyond the 30 at which health runs out, so the level is refused with SD071 until the
    // potion is used.
    Ctl("clock", "--advance", "+31d");
    ASSERT_EQ(Earn().value_or(GameEarnedCalculationResult{}).code, std::optional<std::string>("SD071"));

    const auto bought = Buy(kHealthPotion);
    ASSERT_TRUE(bought && bought->success) << (bought ? bought->msg.value_or("") : "none");
    // 1000 less the price of 300. This is checked before the next level, whose earning would
    // change the balance.
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("700"));
    const auto properties = StarterProperties();
    ASSERT_TRUE(properties);
    // A hippo that has had no health potion reports -1 here, as the refused purchases below
    // expect.
    EXPECT_NE(properties->healthStart, -1) << "the countdown starts again now";
    const auto earned = Earn();
    ASSERT_TRUE(earned && earned->success) << (earned ? earned->code.value_or("") : "none");
}

// One potion and a balance that does not cover it. The balance is both set and expected back as
// text, so it must be spelled the way the server reports it.
struct ShortBalanceCase {
    const char* product;
    const char* balance;  // just below the price
};

class PotionWithTooLittleZep : public DevServerOperationsTest,
                               public ::testing::WithParamInterface<ShortBalanceCase> {};

TEST_P(PotionWithTooLittleZep, IsRefusedWithAReadableMessage) {
    Ctl("balance", "--asset", "ZEP", "--set", GetParam().balance);
    // Gives the stamina a known value, so the check after the refusal does not depend on what a
    // new hippo starts with.
    Ctl("hippo", "edit", "--id", StarterId(), "--stamina", "2");
    const auto refused = Buy(GetParam().product);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->code, std::optional<std::string>("SD081"));
    // The message has to name the asset that is short, not merely be present.
    EXPECT_NE(refused->msg.value_or("").find("ZEP"), std::string::npos) << refused->msg.value_or("");
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>(GetParam().balance));
    EXPECT_EQ(Stamina(), 2);
    // Stamina and health are both checked for either potion, so the test does not need to know
    // which effect was refused.
    const auto properties = StarterProperties();
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->healthStart, -1) << "no health restart";
}

// The prices are 100 and 300. The first balance is short by the smallest unit, 0.00000001 ZEP, and
// the second by 1 ZEP.
INSTANTIATE_TEST_SUITE_P(Cases, PotionWithTooLittleZep,
                         ::testing::Values(ShortBalanceCase{kStaminaPotion, "99.99999999"},
                                           ShortBalanceCase{kHealthPotion, "299"}));

// --- Withdraw ---

TEST_F(DevServerOperationsTest, ExchangeAtTheServerRateChangesBothBalances) {
    const auto rate = Call<WithdrawAssetsExchangeRateResult>(
        [](auto done) { Withdraw::Instance().Withdraw_AssetsExchangeRate("ZEP", "USDC", done); });
    ASSERT_TRUE(rate && rate->success);
    EXPECT_EQ(rate->data, std::optional<std::string>("0.0001"));
    Ctl("balance", "--asset", "ZEP", "--set", "30000");

    // At 0.0001 the amount is worth 1.234567895 USDC, which is cut to 1.23456789. That much costs
    // 12345.6789 ZEP, so 30000 - 12345.6789 = 17654.3211 remains and the last 0.00005 ZEP is not
    // taken.
    const auto exchanged = Call<WithdrawAssetsExchangeResult>(
        [](auto done) { Withdraw::Instance().Withdraw_AssetsExchange("ZEP", "12345.67895", "USDC", done); });
    ASSERT_TRUE(exchanged && exchanged->success) << (exchanged ? exchanged->msg.value_or("") : "none");
    EXPECT_EQ(Balance("ZEP"), std::optional<std::string>("17654.3211")) << "the part below 1e-8 USDC stays";
    EXPECT_EQ(Balance("USDC"), std::optional<std::string>("1.23456789"));
}

// One exchange that must be refused and its code. The row names both assets before the amount,
// while the API call takes the amount between them.
struct RefusedExchangeCase {
    const char* from;
    const char* to;
    const char* amount;
    const char* code;
};

class ExchangeRefusal : public DevServerOperationsTest, public ::testing::WithParamInterface<RefusedExchangeCase> {};

TEST_P(ExchangeRefusal, KeepsBothBalances) {
    const RefusedExchangeCase& c = GetParam();
    // Compared as optionals, so an asset without an entry must still have none afterwards.
    const auto zep = Balance("ZEP"), usdc = Balance("USDC");
    const auto refused = Call<WithdrawAssetsExchangeResult>(
        [&](auto done) { Withdraw::Instance().Withdraw_AssetsExchange(c.from, c.amount, c.to, done); });
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->code, std::optional<std::string>(c.code));
    EXPECT_FALSE(refused->msg.value_or("").empty());
    EXPECT_EQ(Balance("ZEP"), zep);
    EXPECT_EQ(Balance("USDC"), usdc);
}

// SD101 covers amounts that are zero, negative or not a number. 200.00000001 is one smallest unit
// above the starting 200 and gives SD102. 0.00009 ZEP is worth 0.000000009 USDC, less than the
// smallest unit, and gives SD103. The reverse direction is refused with SD100.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeRefusal,
                         ::testing::Values(RefusedExchangeCase{"ZEP", "USDC", "0", "SD101"},
                                           RefusedExchangeCase{"ZEP", "USDC", "-5", "SD101"},
                                           RefusedExchangeCase{"ZEP", "USDC", "ten", "SD101"},
                                           RefusedExchangeCase{"ZEP", "USDC", "200.00000001", "SD102"},
                                           RefusedExchangeCase{"ZEP", "USDC", "0.00009", "SD103"},
                                           RefusedExchangeCase{"USDC", "ZEP", "1", "SD100"}));

TEST_F(DevServerOperationsTest, WithdrawalIsAppliedListedAndMarkedRead) {
    Ctl("balance", "--asset", "USDC", "--set", "10");
    const auto fee =
        Call<WithdrawQueryFeeResult>([](auto done) { Withdraw::Instance().Withdraw_QueryFee("USDC", "5", done); });
    ASSERT_TRUE(fee && fee->success && fee->data);
    EXPECT_EQ(fee->data->amount, std::optional<std::string>("1"));

    const auto applied =
        Call<WithdrawApplyResult>([](auto done) { Withdraw::Instance().Withdraw_Apply("USDC", "5.5", done); });
    ASSERT_TRUE(applied && applied->success && applied->data) << (applied ? applied->msg.value_or("") : "none");
    // 5.5 times 100,000,000 is 550,000,000. The apply reply carries this integer, whereas the
    // record list below gives the same amount as the text "5.5".
    EXPECT_EQ(applied->data->amount, 550000000) << "1e-8 units on the wire";
    EXPECT_EQ(applied->data->assetsType, std::optional<std::string>("USDC"));
    EXPECT_EQ(applied->data->status, 0);
    ASSERT_TRUE(applied->data->withdrawId);
    const std::string id = *applied->data->withdrawId;
    // 10 - 5.5 = 4.5, so the fee of 1 is not debited on top of the amount.
    EXPECT_EQ(Balance("USDC"), std::optional<std::string>("4.5"));

    auto records = Withdrawals();
    ASSERT_TRUE(records && records->success && records->data && records->data->list);
    ASSERT_EQ(records->data->list->size(), 1u);
    EXPECT_EQ(records->data->count, 1);
    // This refers into records and dangles once records is assigned again further down, so it is
    // used only for the checks that follow directly.
    const WithdrawUserRecordsData& record = records->data->list->front();
    EXPECT_EQ(record.withdrawId, id);
    EXPECT_EQ(record.amount, std::optional<std::string>("5.5"));
    EXPECT_EQ(record.status, 0);
    // A new withdrawal does not count as unread; the status change made by ctl below does that.
    EXPECT_EQ(record.unread, 0);

    // The state is changed on the server alone, so the client has to fetch the list again to see
    // it.
    Ctl("withdrawal", "--id", id, "--status", "1");
    records = Withdrawals();
    ASSERT_TRUE(records && records->data && records->data->list && records->data->list->size() == 1);
    EXPECT_EQ(records->data->list->front().status, 1);
    EXPECT_EQ(records->data->list->front().unread, 1);

    const auto marked =
        Call<WithdrawUpdateUnreadResult>([&](auto done) { Withdraw::Instance().Withdraw_UpdateUnread({id}, done); });
    ASSERT_TRUE(marked && marked->success);
    // The reply holds the number of records that changed from unread to read, which is why
    // repeating the call gives 0.
    EXPECT_EQ(marked->data, 1);
    const auto again =
        Call<WithdrawUpdateUnreadResult>([&](auto done) { Withdraw::Instance().Withdraw_UpdateUnread({id}, done); });
    ASSERT_TRUE(again && again->success);
    EXPECT_EQ(again->data, 0) << "nothing left unread";
    records = Withdrawals();
    ASSERT_TRUE(records && records->data && records->data->list && records->data->list->size() == 1);
    EXPECT_EQ(records->data->list->front().unread, 0);
}

// One withdrawal that must be refused and its code; the USDC balance is 10 in each row.
struct RefusedWithdrawalCase {
    const char* asset;
    const char* amount;
    const char* code;
};

class WithdrawalRefusal : public DevServerOperationsTest,
                          public ::testing::WithParamInterface<RefusedWithdrawalCase> {};

TEST_P(WithdrawalRefusal, DebitsNothingAndRecordsNothing) {
    const RefusedWithdrawalCase& c = GetParam();
    // Set for the ZEP row as well, since the test checks afterwards that the USDC balance has not
    // moved.
    Ctl("balance", "--asset", "USDC", "--set", "10");
    const auto refused =
        Call<WithdrawApplyResult>([&](auto done) { Withdraw::Instance().Withdraw_Apply(c.asset, c.amount, done); });
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->code, std::optional<std::string>(c.code));
    EXPECT_FALSE(refused->msg.value_or("").empty());
    EXPECT_EQ(Balance("USDC"), std::optional<std::string>("10"));
    const auto records = Withdrawals();
    ASSERT_TRUE(records && records->success && records->data && records->data->list);
    // A refused application must not show up in the list, not even as a failed entry.
    EXPECT_TRUE(records->data->list->empty());
}

// The empty amount counts as invalid just like 0. 10.00000001 exceeds the balance by one smallest
// unit. 1 equals the fee quoted in the test above and 0.5 is below it, and both give SD111. The
// 200 ZEP of a new wallet would cover 5, so SD110 is about the asset and not the balance.
INSTANTIATE_TEST_SUITE_P(Cases, WithdrawalRefusal,
                         ::testing::Values(RefusedWithdrawalCase{"USDC", "0", "SD101"},
                                           RefusedWithdrawalCase{"USDC", "", "SD101"},
                                           RefusedWithdrawalCase{"USDC", "10.00000001", "SD102"},
                                           RefusedWithdrawalCase{"USDC", "1", "SD111"},
                                           RefusedWithdrawalCase{"USDC", "0.5", "SD111"},
                                           RefusedWithdrawalCase{"ZEP", "5", "SD110"}));

// --- User ---

TEST_F(DevServerOperationsTest, NameChangeShowsAtTheNextLoginAndBadNamesAreRefused) {
    // The space and the letter outside ASCII must come back unchanged after the trip through
    // request, server and reply.
    const std::string name = "Rïver Runner";
    const auto changed = Call<ModifyNameResult>([&](auto done) { User::Instance().User_ModifyName(name, done); });
    ASSERT_TRUE(changed && changed->success) << (changed ? changed->msg.value_or("") : "none");

    // An empty name, one of 25 characters, one with a leading space and one with a control
    // character all get the same code.
    const std::vector<std::string> badNames = {"", std::string(25, 'a'), " padded", "tab\tname"};
    for (const std::string& bad : badNames) {
        const auto refused = Call<ModifyNameResult>([&](auto done) { User::Instance().User_ModifyName(bad, done); });
        ASSERT_TRUE(refused) << bad;
        EXPECT_FALSE(refused->success) << bad;
        EXPECT_EQ(refused->code, std::optional<std::string>("SD035")) << bad;
    }
    // Logging in after the refused names shows two things at once: the accepted name was stored,
    // and none of the bad ones replaced it.
    const auto login = Login(words_);
    ASSERT_TRUE(login && login->success && login->data);
    EXPECT_EQ(login->data->userName, name);
    EXPECT_EQ(NFTServer::Instance()->LoginData()->userName, name);
}

TEST_F(DevServerOperationsTest, ChosenAvatarBecomesTheProfileAvatar) {
    // Asks the server on each call, so the checks see the stored avatar and not a value the client
    // remembers. A failed call gives none.
    const auto profile = [&] {
        const auto reply = Call<UserProfileResult>([](auto done) { User::Instance().User_Profile(done); });
        return reply && reply->success && reply->data ? reply->data->avatar : std::nullopt;
    };
    const auto avatars = Call<UserAvatarListResult>([](auto done) { User::Instance().User_AvatarList(done); });
    // With at least two avatars there is one that differs from the current one.
    ASSERT_TRUE(avatars && avatars->success && avatars->data && avatars->data->size() > 1);
    const std::optional<std::string> current = profile();
    ASSERT_TRUE(current);
    // Entries without an avatar are passed over, which is what allows other->avatar to be
    // dereferenced below.
    const auto other = std::find_if(avatars->data->begin(), avatars->data->end(),
                                    [&](const UserAvatarData& a) { return a.avatar && a.avatar != current; });
    ASSERT_NE(other, avatars->data->end());

    const auto set =
        Call<UserSetAvatarResult>([&](auto done) { User::Instance().User_SetAvatar(*other->avatar, done); });
    ASSERT_TRUE(set && set->success);
    EXPECT_EQ(profile(), other->avatar);

    // The name has a path in front, and the server must refuse it rather than store it as the
    // avatar.
    const auto unknown =
        Call<UserSetAvatarResult>([](auto done) { User::Instance().User_SetAvatar("../avatar_1.png", done); });
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->success);
    EXPECT_EQ(unknown->code, std::optional<std::string>("SD036"));
    EXPECT_EQ(profile(), other->avatar) << "a refusal keeps the avatar";
}

TEST_F(DevServerOperationsTest, BoundEmailLogsInWithAMailedCodeAndReplacesTheLoginData) {
    // "+" and "@" must survive the query (GET) and the form (POST).
    const std::string email = "river+runner@example.org";
    // The type says what the code is for: "BindEmail" or "Login".
    const auto send = [&](const char* type) {
        return Call<SendVerifyCodeResult>([&](auto done) { User::Instance().User_SendVerifyCode(email, type, done); });
    };
    const auto sent = send("BindEmail");
    ASSERT_TRUE(sent && sent->success && sent->data) << (sent ? sent->msg.value_or("") : "none");
    EXPECT_EQ(sent->data->status, std::optional<std::string>("true"));
    EXPECT_EQ(sent->data->cooldown, 60);
    // Fetched through ctl, since the reply to the client does not need to reveal the code.
    const std::string bindCode = OutboxCode(email);
    ASSERT_EQ(bindCode.size(), 6u) << "the code is in the outbox";

    const auto early = send("BindEmail");
    // Unlike the other refusals here, this one is required to carry data, because the caller needs
    // the remaining seconds.
    ASSERT_TRUE(early && early->data);
    EXPECT_FALSE(early->success);
    EXPECT_EQ(early->code, std::optional<std::string>("SD031"));
    EXPECT_EQ(early->data->status, std::optional<std::string>("false"));
    EXPECT_GT(early->data->cooldown, 0);
    // The rest of the 60 seconds: above 0 because the wait is still running, and at most 60
    // because the refusal does not lengthen it.
    EXPECT_LE(early->data->cooldown, 60);
    EXPECT_EQ(OutboxCode(email), bindCode) << "no second mail";

    // Guarantees a code that differs from the mailed one, even if that happens to be "000000".
    const std::string wrongCode = bindCode == "000000" ? "111111" : "000000";
    const auto wrong =
        Call<BindEmailResult>([&](auto done) { User::Instance().User_BindEmail(email, wrongCode, done); });
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->success);
    EXPECT_EQ(wrong->msg, std::optional<std::string>("Email or verification code does not exist"));
    // The mailed code must still work after the wrong attempt, so a failed try does not use it up.
    const auto bound =
        Call<BindEmailResult>([&](auto done) { User::Instance().User_BindEmail(email, bindCode, done); });
    ASSERT_TRUE(bound && bound->success) << (bound ? bound->msg.value_or("") : "none");
    EXPECT_EQ(NFTServer::Instance()->LoginData()->email, std::optional<std::string>("")) << "the caller records it";

    // One second past the 60-second cool-down, so that a second code may be sent to the same
    // address.
    Ctl("clock", "--advance", "+61s");
    ASSERT_TRUE(send("Login").value_or(SendVerifyCodeResult{}).success);
    // The outbox now holds two mails to this address and the helper returns the later one, the
    // login code.
    const std::string loginCode = OutboxCode(email);
    ASSERT_EQ(loginCode.size(), 6u);
    // Saved before the login, which replaces the token held by the client.
    const std::string oldToken = NFTServer::Instance()->Token().value_or("");
    // Leaves only events from here on, so the login event found below belongs to the email login
    // and not to the wallet login in SetUp.
    EventJournal::Shared().Clear();
    const auto login =
        Call<EmailLoginResult>([&](auto done) { User::Instance().User_EmailLogin(email, loginCode, done); });
    ASSERT_TRUE(login && login->success && login->data) << (login ? login->msg.value_or("") : "none");
    const auto& data = NFTServer::Instance()->LoginData();
    ASSERT_TRUE(data && data->token);
    EXPECT_EQ(data->token, login->data->token);
    EXPECT_NE(*data->token, oldToken);
    EXPECT_EQ(data->email, email);
    EXPECT_TRUE(EventJournal::Shared().Contains("NFT:Login"));
    EXPECT_FALSE(engine::Log::Contains(*data->token));
    EXPECT_TRUE(Stamina().has_value()) << "the new token authorises";

    // The code was used up by the login before, and the refusal must leave that login's data in
    // place.
    const auto reused =
        Call<EmailLoginResult>([&](auto done) { User::Instance().User_EmailLogin(email, loginCode, done); });
    ASSERT_TRUE(reused);
    EXPECT_FALSE(reused->success) << "a code works once";
    EXPECT_EQ(NFTServer::Instance()->LoginData()->token, login->data->token);
}

// --- Wallet ---

TEST_F(DevServerOperationsTest, ExportedKeyNeverReachesTheLog) {
    // Drops what SetUp has logged, so the checks below look only at this test's output.
    engine::Log::ClearMemory();
    const auto exported = Call<WalletExportKeyResult>([](auto done) { Wallet::Instance().Wallet_ExportKey(done); });
    ASSERT_TRUE(exported && exported->success && exported->data);
    const std::string& key = *exported->data;
    EXPECT_TRUE(key.starts_with("0x"));
    // "0x" and 64 hexadecimal digits, which is a key of 32 bytes.
    EXPECT_EQ(key.size(), 66u);
    // Searched without the prefix, so the digits would be found even if they had been logged
    // without "0x".
    EXPECT_FALSE(engine::Log::Contains(key.substr(2)));

    // The same run does log other replies, so the absence above is the client's choice.
    ASSERT_TRUE(Stamina());
    EXPECT_TRUE(engine::Log::Contains("\"success\":true"));
}

TEST_F(DevServerOperationsTest, RefreshedTokenReplacesTheOldOneWhichTheServerThenRefuses) {
    // A copy and not a reference, since the refresh changes the stored login data and the old
    // token is needed again below.
    const EmailLoginData before = *NFTServer::Instance()->LoginData();
    const auto refreshed =
        Call<WalletRefreshTokenResult>([](auto done) { Wallet::Instance().Wallet_RefreshToken(done); });
    ASSERT_TRUE(refreshed && refreshed->success && refreshed->data && refreshed->data->token);
    const EmailLoginData after = *NFTServer::Instance()->LoginData();
    EXPECT_EQ(after.token, refreshed->data->token);
    EXPECT_NE(after.token, before.token);
    // The refresh replaces the token but must carry the rest of the login data over, here the
    // wallet address.
    EXPECT_EQ(after.walletAddress, before.walletAddress);
    EXPECT_FALSE(engine::Log::Contains(*after.token));
    EXPECT_TRUE(Stamina());

    // Makes the client send the old token once more, to see whether the server itself has retired
    // it.
    NFTServer::Instance()->SetLoginData(before);
    const auto old = Call<GameStaminaResult>([](auto done) { Game::Instance().Game_Stamina(done); });
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->success);
    EXPECT_EQ(old->code, std::optional<std::string>("SD401"));
    // With the new token back the same call succeeds, so the refusal was due to the token and not
    // to the session as a whole.
    NFTServer::Instance()->SetLoginData(after);
    EXPECT_TRUE(Stamina());
}

// --- Faults ---

class FaultedOperation : public DevServerOperationsTest, public ::testing::WithParamInterface<const char*> {};

// Runs once per kind of fault. A broken reply must end in none without touching the login data,
// and must not disturb the call that follows it.
TEST_P(FaultedOperation, GivesNoneKeepsTheLoginDataAndTheNextCallWorks) {
    const std::string kind = GetParam();
    const std::optional<std::string> token = NFTServer::Instance()->Token();
    // Each path gets a fault for a single request. The first login and the first stamina call meet
    // it, and their repeats further down get normal replies.
    Ctl("fault", "--path", "wallet:login", "--kind", kind, "--count", "1");
    Ctl("fault", "--path", "game:stamina", "--kind", kind, "--count", "1");
    engine::Log::ClearMemory();

    EXPECT_FALSE(Login(words_).has_value()) << kind;
    EXPECT_EQ(NFTServer::Instance()->Token(), token) << kind << ": no side effect without a record";
    EXPECT_FALSE(Call<GameStaminaResult>([](auto done) { Game::Instance().Game_Stamina(done); }).has_value()) << kind;
    // For these two kinds the URL followed by a line break must be in the log; for the other
    // three, whose replies arrive but give no record, it must not be. Comparing with the flag
    // checks both directions.
    const bool transport = kind == "http500" || kind == "drop";
    EXPECT_EQ(engine::Log::Contains(Game::Game_Stamina_URL() + "\n"), transport) << kind;
    // The failed login sent the phrase, and reporting that failure must not write it to the log.
    EXPECT_FALSE(engine::Log::Contains(words_));

    const auto login = Login(words_);
    ASSERT_TRUE(login && login->success) << kind;
    // A successful login issues a new token, so a difference shows that the login data was updated
    // this time.
    EXPECT_NE(NFTServer::Instance()->Token(), token);
    EXPECT_TRUE(Stamina().has_value()) << kind;
}

// These names go to ctl unchanged as its --kind argument, and the test also compares them by
// spelling.
INSTANTIATE_TEST_SUITE_P(Kinds, FaultedOperation,
                         ::testing::Values("http500", "wrongtype", "drop", "nonjson", "empty"));

}  // namespace
