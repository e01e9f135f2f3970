/*
 * Drives the client's API singletons against a local server process and checks registration, login
 * and reading end to end. A call is given the callback of an Answer, and Wait then yields the
 * record or none. Restarts separate what is stored from what is merely in memory, so several tests
 * write, restart and read back. Login state and the event journal are shared through singletons,
 * which is why tests clear them or compare them around a call.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "sdk/EventJournal.h"
#include "server/DevServerTest.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Config.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"
#include "server/api/Other.h"
#include "server/api/Shop.h"
#include "server/api/Tasks.h"
#include "server/api/User.h"
#include "server/api/Wallet.h"
#include "server/api/Withdraw.h"

namespace {

using namespace NFT::API;

// The registration, login and read flows.
class DevServerFlowTest : public DevServerTest {};

TEST_F(DevServerFlowTest, RegistrationStoresTheWalletProtectedAndItLogsInAfterARestart) {
    const auto registered = Register();
    ASSERT_TRUE(registered && registered->success) << (registered ? registered->msg.value_or("") : "none");
    ASSERT_TRUE(registered->data && registered->data->words);
    const std::string words = *registered->data->words;

    // Looks at the raw stored value, not at the client's decoded record, to see that the phrase is
    // not there in clear text.
    const std::optional<std::string> stored = StoredWalletValue();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(engine::SecureKeyStore::IsProtected(*stored));
    EXPECT_EQ(stored->find(words), std::string::npos);
    EXPECT_FALSE(engine::Log::Contains(words)) << "the phrase never reaches the log";

    Restart();
    const auto& wallet = NFTServer::Instance()->WalletData();
    ASSERT_TRUE(wallet && wallet->data);
    // After the restart the phrase can only come from the store, so this shows that the protected
    // value can be turned back.
    EXPECT_EQ(wallet->data->words, words);
    EXPECT_EQ(wallet->data->walletAddress, registered->data->walletAddress);

    const auto login = Login(words);
    ASSERT_TRUE(login && login->success);
    ASSERT_TRUE(NFTServer::Instance()->LoginData());
    EXPECT_EQ(NFTServer::Instance()->LoginData()->token, login->data->token);
    // A wallet without a bound email logs in with an empty string, which differs from an absent
    // value.
    EXPECT_EQ(NFTServer::Instance()->LoginData()->email, std::optional<std::string>(""));
    EXPECT_FALSE(engine::Log::Contains(*login->data->token));
}

TEST_F(DevServerFlowTest, ImportedPhraseMakesAWalletRecordOnlyWhenNoneExists) {
    const auto registered = Register();
    ASSERT_TRUE(registered && registered->success);
    const std::string words = *registered->data->words;
    NFTServer::Instance()->Clear();
    // The removal must have reached the store before the restart, or the next client could still
    // find the record.
    ASSERT_TRUE(client_->store().Flush());

    Restart();
    ASSERT_FALSE(NFTServer::Instance()->WalletData()) << "cleared";
    // value_or supplies an empty record when no reply came, so the field can be read without
    // testing the optional first.
    ASSERT_TRUE(Login(words).value_or(WalletLoginResult{}).success);
    Restart();
    const auto& made = NFTServer::Instance()->WalletData();
    ASSERT_TRUE(made && made->data);
    // A record made from an imported phrase holds the phrase but none of a registration reply's
    // success or code, which tells the two kinds apart.
    EXPECT_FALSE(made->success);
    EXPECT_FALSE(made->code.has_value());
    EXPECT_EQ(made->data->words, words);

    // A second import of another phrase leaves the record as it is.
    const auto other = Register();
    // This registration stores a record with a different phrase. The login below uses the first
    // phrase again and must not overwrite it.
    ASSERT_TRUE(other && other->success);
    Restart();
    ASSERT_TRUE(Login(words).value_or(WalletLoginResult{}).success);
    EXPECT_NE(NFTServer::Instance()->WalletData()->data->words, words) << "the record of the last registration stays";
}

TEST_F(DevServerFlowTest, ClearTextRecordOfAnEarlierBuildIsReadAndStoredProtected) {
    const auto registered = Register();
    ASSERT_TRUE(registered && registered->success);
    // Puts the record back as plain JSON over the protected value that registration had stored.
    const std::string clear = engine::json::WriteLenient(*registered);
    client_->store().Set(NFTServer::kWalletDataKey, clear);
    ASSERT_TRUE(client_->store().Flush());

    Restart();
    const auto& wallet = NFTServer::Instance()->WalletData();
    ASSERT_TRUE(wallet && wallet->data);
    EXPECT_EQ(wallet->data->words, registered->data->words);
    // Neither a registration nor a login has run since the restart, so starting and reading alone
    // must have rewritten the value.
    EXPECT_TRUE(engine::SecureKeyStore::IsProtected(StoredWalletValue().value_or("")));
    // One more restart shows that the rewritten value is itself readable and still yields a phrase
    // that logs in.
    Restart();
    ASSERT_TRUE(Login(*NFTServer::Instance()->WalletData()->data->words).value_or(WalletLoginResult{}).success);
}

TEST_F(DevServerFlowTest, UnreadableStoredRecordCountsAsAbsent) {
    // The second value is JSON cut off in the middle. The third is complete JSON but has no data
    // member, so it parses and still holds no wallet.
    for (const char* value : {"aesgcm1:AAAA", "{\"data\":", "{\"code\":\"0\",\"success\":true}"}) {
        client_->store().Set(NFTServer::kWalletDataKey, value);
        Restart();
        EXPECT_FALSE(NFTServer::Instance()->WalletData()) << value;
    }
}

TEST_F(DevServerFlowTest, UnusableRegistrationKeyEndsInTheCallbackWithNone) {
    engine::Settings settings = server_->settings();
    // The key has a modulus but no exponent element, so it cannot be used to encrypt.
    settings.registrationTestKey = "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>";
    // The old client goes first because make_unique would otherwise build the new one while the
    // old one still had the same store open.
    client_.reset();
    client_ = std::make_unique<ClientEngine>(settings, clientDir_.path());
    Answer<WalletRegisterResult> answer;
    Wallet::Instance().Wallet_Register(NFTConfig::Instance().Id(), answer.callback());
    // The failure is reported in a later frame, so a caller can finish its own setup before its
    // callback runs.
    EXPECT_FALSE(answer.done) << "not inside the call";
    EXPECT_FALSE(Wait(answer).has_value());
    // No request line means that the call ended before anything was sent.
    EXPECT_TRUE(client_->http().RequestLines().empty());
}

TEST_F(DevServerFlowTest, EveryGroupAnswersWithItsRecord) {
    const auto registered = Register();
    ASSERT_TRUE(registered && registered->success);
    ASSERT_TRUE(Login(*registered->data->words).value_or(WalletLoginResult{}).success);

    // All ten calls are started before the first wait, so their replies may arrive in any order.
    // Each Answer keeps its own record until the matching check reads it.
    Answer<ServerStatusResult> status;
    Other::Instance().Server_Status(status.callback());
    Answer<ConfigSysResourcesResult> resources;
    Config::Instance().Config_SysResources(resources.callback());
    Answer<NFTSMyHipposResult> hippos;
    NFTS::Instance().NFTS_MyHippos(hippos.callback());
    Answer<GameGetUsingHippoResult> using_;
    Game::Instance().Game_GetUsingHippo(using_.callback());
    Answer<TasksListResult> tasks;
    Tasks::Instance().Tasks_List(tasks.callback());
    Answer<ShopProductListResult> products;
    Shop::Instance().Shop_productList(products.callback());
    Answer<WithdrawAssetsBalanceResult> assets;
    Withdraw::Instance().Withdraw_AssetsBalance(assets.callback());
    Answer<WithdrawAssetsExchangeRateResult> rate;
    Withdraw::Instance().Withdraw_AssetsExchangeRate("ZEP", "USDC", rate.callback());
    Answer<UserProfileResult> profile;
    User::Instance().User_Profile(profile.callback());
    Answer<WalletBlanceResult> balance;
    Wallet::Instance().Wallet_Balance(balance.callback());

    ASSERT_TRUE(Wait(status) && status.record->success && status.record->data);
    ASSERT_TRUE(Wait(resources) && resources.record->success);
    EXPECT_TRUE(resources.record->data && resources.record->data->images && resources.record->data->images->hippo);
    ASSERT_TRUE(Wait(hippos) && hippos.record->success && hippos.record->data);
    ASSERT_FALSE(hippos.record->data->empty()) << "a new wallet has a first hippo";
    ASSERT_TRUE(Wait(using_) && using_.record->success);
    bool found = false;
    // The id in use is compared with ID(), the same form that the list entries give.
    for (const NFTSData& hippo : *hippos.record->data) found = found || hippo.ID() == using_.record->data;
    EXPECT_TRUE(found) << "the hippo in use is one of the player's";
    EXPECT_TRUE(hippos.record->data->front().HipposProperties().has_value());
    ASSERT_TRUE(Wait(tasks) && tasks.record->success && tasks.record->data);
    bool checkIn = false;
    for (const TasksListData& task : *tasks.record->data) {
        checkIn = checkIn || (task.name == "CheckIn7Days" && task.subTasks && task.subTasks->size() == 7);
    }
    EXPECT_TRUE(checkIn);
    ASSERT_TRUE(Wait(products) && products.record->success && products.record->data);
    ASSERT_TRUE(Wait(assets) && assets.record->success && assets.record->data);
    ASSERT_TRUE(Wait(rate) && rate.record->success);
    // The rate is a decimal string and is compared as text, so "0.00010" would not match.
    EXPECT_EQ(rate.record->data, std::optional<std::string>("0.0001"));
    ASSERT_TRUE(Wait(profile) && profile.record->success);
    ASSERT_TRUE(Wait(balance) && balance.record->success);
}

TEST_F(DevServerFlowTest, RefusedEmailLoginChangesNothingAndSendsNoEvent) {
    // The journal is shared by the whole process, so a login event from an earlier test would
    // otherwise be found below.
    EventJournal::Shared().Clear();
    Answer<EmailLoginResult> refused;
    User::Instance().User_EmailLogin("nobody@example.org", "000000", refused.callback());
    ASSERT_TRUE(Wait(refused));
    EXPECT_FALSE(refused.record->success);
    EXPECT_FALSE(NFTServer::Instance()->LoginData()) << "a refusal changes nothing";
    EXPECT_FALSE(EventJournal::Shared().Contains("NFT:Login"));
}

TEST_F(DevServerFlowTest, OwnerDestroyedBeforeTheReplyNeverHearsBack) {
    // An empty component that serves only as the owner of the request.
    struct Panel : engine::Component {
        ENGINE_COMPONENT(Panel)
    };
    engine::Object* panel = client_->engine().scene().CreateObject("Panel");
    bool called = false;
    Other::Instance().Server_Status([&](auto) { called = true; }, panel->AddComponent<Panel>());
    // The owner goes before the first frame has run, so the callback has had no chance to be
    // delivered.
    client_->engine().scene().DestroyImmediate(panel);
    // Sixty frames of 1/60 second give one second of engine time.
    for (int frame = 0; frame < 60; ++frame) client_->Frame();
    EXPECT_FALSE(called);
    bool serverOwned = false;
    // A request with a null owner is tied to no object and does get its reply.
    Other::Instance().Server_Status([&](auto) { serverOwned = true; }, nullptr);
    EXPECT_TRUE(client_->RunUntil([&] { return serverOwned; }));
}

}  // namespace
