/*
 * Follows a new player through the onboarding panels: create a wallet, see and copy its address
 * and phrase, then log in with it or import one instead. A single completion list is handed to the
 * first panel and has to travel along as panels replace each other. The chain must report exactly
 * once, true after a log-in and false after a failure, and never for merely moving between panels.
 * Failures are produced by server faults set just before the step they concern.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "server/NFTServer.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_WalletCreate.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/NFT_WalletRegister.h"
#include "wallet/WalletTest.h"

namespace {

class OnboardingChainTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartWithServer();
    }

    // From the creation panel to the new wallet's panel, pressing the register button twice.
    NFT_WalletRegister* CreateWallet(Completions& completions) {
        // Expectations are used here with an explicit null return, because the ASSERT macros work
        // only in functions returning void. Callers have to assert the result themselves.
        NFT_WalletCreate* create = Open<NFT_WalletCreate>(&completions);
        EXPECT_NE(create, nullptr);
        if (!create) return nullptr;
        create->RegisterBtn->Click();
        create->RegisterBtn->Click();
        EXPECT_TRUE(create->locked());
        // The next panel appears only after the registration reply, so from here on the wallet
        // record can be read.
        EXPECT_TRUE(client_->RunUntil([&] { return Find<NFT_WalletRegister>() != nullptr; }));
        return Find<NFT_WalletRegister>();
    }

    // The phrase and both tokens (the registration's and the log-in's) never reach the log.
    void ExpectNoSecretInTheLog() {
        const WalletRegisterResultData* wallet = Wallet();
        ASSERT_NE(wallet, nullptr);
        std::vector<std::string> secrets = {wallet->words.value_or(""), wallet->token.value_or("")};
        // Login data exists only after a log-in, so its token is checked only when there is one.
        if (const auto& login = NFTServer::Instance()->LoginData()) secrets.push_back(login->token.value_or(""));
        for (const std::string& secret : secrets) {
            // An empty value would make the search in the log meaningless, so a missing phrase or
            // token fails here. The assertion leaves only this helper, not the calling test.
            ASSERT_FALSE(secret.empty());
            EXPECT_FALSE(engine::Log::Contains(secret));
        }
    }
};

TEST_F(OnboardingChainTest, NewPlayerCreatesAWalletCopiesItAndEndsLoggedInWithTheGift) {
    Completions completions;
    NFT_WalletRegister* shown = CreateWallet(completions);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Requests("POST wallet:register"), 1u) << "the lock holds the second press";
    EXPECT_EQ(Events("custom NFT:Register_CreateWallet_click"), 1u);
    EXPECT_EQ(Events("custom NFT:Register_CreateWallet_finish"), 1u);
    EXPECT_TRUE(engine::Log::Contains("注册钱包成功，开始钱包登陆"));
    EXPECT_EQ(Find<NFT_WalletCreate>(), nullptr) << "the creation panel closed";
    EXPECT_TRUE(shown->gameObject().activeSelf());
    // Registration succeeded, but the player is not logged in yet, so the chain has nothing to
    // report.
    EXPECT_TRUE(completions.calls.empty()) << "moving on does not end the chain";

    const WalletRegisterResultData* wallet = Wallet();
    ASSERT_TRUE(wallet && wallet->walletAddress && wallet->words);
    EXPECT_EQ(shown->AdressText->text, *wallet->walletAddress);
    EXPECT_EQ(shown->SecretText->text, *wallet->words);

    shown->AdressCopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), *wallet->walletAddress);
    shown->SecretCopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), *wallet->words);
    EXPECT_EQ(Events("custom NFT:Register_CopyWalletAdress_click"), 1u);
    EXPECT_EQ(Events("custom NFT:Register_CopyWalletSecret_click"), 1u);
    ASSERT_NE(Find<NFT_CopyTips>(), nullptr) << "one confirmation, found again by the second copy";

    // Three presses without a frame between them: the first starts the log-in, and the other two
    // must have no effect while it is pending. The single login request counted below confirms it.
    shown->CompleteBtn->Click();
    shown->CompleteBtn->Click();
    shown->LoginBtn->Click();
    EXPECT_EQ(Find<NFT_WalletLogin>(), nullptr) << "the login button waits for the pending log-in";
    ASSERT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); }));
    // The completion may arrive before the closed panel has gone, so a few frames run before
    // panels are searched.
    client_->Frames(2);
    EXPECT_EQ(completions.calls, std::vector<bool>{true});
    EXPECT_EQ(Requests("POST wallet:login"), 1u);
    EXPECT_TRUE(NFTServer::Instance()->LoginData().has_value());
    EXPECT_TRUE(engine::Log::Contains("钱包登陆成功"));
    EXPECT_EQ(Find<NFT_WalletRegister>(), nullptr);
    ASSERT_NE(Find<NFT_Gift>(), nullptr) << "the welcome gift follows a new wallet";
    EXPECT_TRUE(Find<NFT_Gift>()->gameObject().activeSelf());
    ExpectNoSecretInTheLog();
}

TEST_F(OnboardingChainTest, AFailedRegistrationEndsTheChainOnceWithFalse) {
    // A refused request, a reply without content and a reply that cannot be parsed must all end
    // the same way.
    for (const char* kind : {"http500", "empty", "nonjson"}) {
        ASSERT_TRUE(server_->Ctl("fault", "--path", "wallet:register", "--kind", kind)) << kind;
        // The rounds share one client, so the log and journal are emptied to make each count
        // belong to its own fault.
        engine::Log::ClearMemory();
        EventJournal::Shared().Clear();
        Completions completions;
        NFT_WalletCreate* create = Open<NFT_WalletCreate>(&completions);
        ASSERT_NE(create, nullptr);
        create->RegisterBtn->Click();
        ASSERT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); })) << kind;
        client_->Frames(2);
        EXPECT_EQ(completions.calls, std::vector<bool>{false}) << kind;
        EXPECT_TRUE(engine::Log::Contains("注册钱包失败")) << kind;
        EXPECT_EQ(Events("custom NFT:Register_CreateWallet_click"), 1u) << kind;
        EXPECT_EQ(Events("custom NFT:Register_CreateWallet_finish"), 0u) << kind;
        EXPECT_EQ(Find<NFT_WalletCreate>(), nullptr) << kind << ": the panel closed";
        EXPECT_EQ(Find<NFT_WalletRegister>(), nullptr) << kind;
        // No record may remain, and the next round also relies on starting without a wallet.
        EXPECT_FALSE(NFTServer::Instance()->WalletData()) << kind;
        ASSERT_TRUE(server_->Ctl("clear-faults"));
    }
}

TEST_F(OnboardingChainTest, AFailedLogInAfterRegistrationEndsWithFalseAndKeepsTheWallet) {
    Completions completions;
    NFT_WalletRegister* shown = CreateWallet(completions);
    ASSERT_NE(shown, nullptr);
    // Set only after the wallet exists, so the registration succeeds and the log-in alone fails.
    ASSERT_TRUE(server_->Ctl("fault", "--path", "wallet:login", "--kind", "http500"));
    shown->CompleteBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); }));
    client_->Frames(2);
    EXPECT_EQ(completions.calls, std::vector<bool>{false});
    EXPECT_TRUE(engine::Log::Contains("钱包登陆失败"));
    EXPECT_EQ(Find<NFT_WalletRegister>(), nullptr);
    EXPECT_EQ(Find<NFT_Gift>(), nullptr) << "no gift without a log-in";
    EXPECT_FALSE(NFTServer::Instance()->LoginData());
    // A failed log-in must not cost the player the wallet: its phrase was stored at registration
    // and can be used again.
    EXPECT_NE(Wallet(), nullptr) << "the next start logs in with it";
}

TEST_F(OnboardingChainTest, RegisterThenImportEndsTheChainOnceAfterTheImport) {
    Completions completions;
    NFT_WalletRegister* shown = CreateWallet(completions);
    ASSERT_NE(shown, nullptr);
    // A copy of the phrase, so the comparison at the end does not depend on the record staying
    // untouched during the import.
    const std::string words = *Wallet()->words;
    // No log-in is pending this time, so the button leads to the import panel at once.
    shown->LoginBtn->Click();
    client_->Frames(1);
    NFT_WalletLogin* import = Find<NFT_WalletLogin>();
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(Find<NFT_WalletRegister>(), nullptr);
    ASSERT_TRUE(import->WordsInput->SetTextAsTyped(words));
    import->ImportBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); }));
    client_->Frames(3);
    // Exactly one entry: leaving the register panel reported nothing, and only the import did.
    EXPECT_EQ(completions.calls, std::vector<bool>{true});
    EXPECT_EQ(Events("custom NFT:Register_ImportWallet_finish"), 1u);
    EXPECT_EQ(Find<NFT_WalletLogin>(), nullptr);
    EXPECT_EQ(*Wallet()->words, words) << "the registered record stays";
    EXPECT_EQ(Find<NFT_Gift>(), nullptr) << "the gift follows only a wallet made here";
}

TEST_F(OnboardingChainTest, SkipAndImportGoBackAndForthWithoutEndingTheChain) {
    Completions completions;
    ASSERT_NE(Open<NFT_WalletCreate>(&completions), nullptr);
    // Each round goes to the import panel and back, so three rounds make six changes and end on
    // the creation panel.
    for (int round = 0; round < 3; ++round) {
        Find<NFT_WalletCreate>()->LoginBtn->Click();
        client_->Frames(1);
        ASSERT_NE(Find<NFT_WalletLogin>(), nullptr) << round;
        EXPECT_EQ(Find<NFT_WalletCreate>(), nullptr) << round;
        Find<NFT_WalletLogin>()->SkipBtn->Click();
        client_->Frames(1);
        ASSERT_NE(Find<NFT_WalletCreate>(), nullptr) << round;
        EXPECT_EQ(Find<NFT_WalletLogin>(), nullptr) << round;
    }
    // A panel that was hidden but not removed would still count as a child here, even if a search
    // for it found nothing.
    EXPECT_EQ(client_->root().gameObject().childCount(), 1u) << "one onboarding panel at a time";
    EXPECT_TRUE(completions.calls.empty());
    // Moving between panels is purely local and must not contact the server.
    EXPECT_TRUE(client_->http().RequestLines().empty());

    // The chain's completion went along every panel: the last one still ends it.
    NFT_WalletCreate* create = Find<NFT_WalletCreate>();
    // Any outcome would show that the completion arrived; a refused registration gets there with a
    // single press.
    ASSERT_TRUE(server_->Ctl("fault", "--path", "wallet:register", "--kind", "http500"));
    create->RegisterBtn->Click();
    ASSERT_TRUE(client_->RunUntil([&] { return !completions.calls.empty(); }));
    EXPECT_EQ(completions.calls, std::vector<bool>{false});
}

}  // namespace
