/*
 * Checks the panel that fetches the wallet's private key from the server, shows it and copies it
 * to the clipboard. A logged-in player opens the panel, and the tests then follow the reply
 * through the text field, the copy button and the log. Server faults are set before the panel
 * opens, because opening it is what sends the request.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "server/NFTConfig.h"
#include "server/NFTServer.h"
#include "server/api/Wallet.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_ExportPrivateKey.h"
#include "wallet/LoggedInTest.h"

namespace {

class ExportPrivateKeyTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // A known value makes an unwanted copy visible: whatever the panel writes replaces it.
        client_->SetClipboard("untouched");
    }
};

TEST_F(ExportPrivateKeyTest, ShowsTheKeyFromTheReplyAndCopiesIt) {
    NFT_ExportPrivateKey* panel = Open<NFT_ExportPrivateKey>();
    ASSERT_NE(panel, nullptr);
    // No frame has run since the panel opened, so the reply cannot have been handled yet.
    EXPECT_EQ(panel->KeyText->text, "");
    panel->CopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), "untouched") << "nothing to copy before the reply";
    ASSERT_TRUE(client_->RunUntil([&] { return !panel->KeyText->text.empty(); }));
    const std::string key = panel->KeyText->text;
    // Two characters for the "0x" prefix and 64 for the key itself.
    EXPECT_EQ(key.size(), 66u);
    EXPECT_TRUE(key.starts_with("0x"));
    EXPECT_EQ(Requests("GET wallet:exportKey"), 1u);

    panel->CopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), key);
    EXPECT_NE(Find<NFT_CopyTips>(), nullptr);
    EXPECT_FALSE(engine::Log::Contains(key));

    panel->Hide();
    panel->Show();
    EXPECT_EQ(panel->KeyText->text, "") << "cleared and asked again at every Show";
    ASSERT_TRUE(client_->RunUntil([&] { return !panel->KeyText->text.empty(); }));
    EXPECT_EQ(panel->KeyText->text, key);
}

TEST_F(ExportPrivateKeyTest, ARefusedOrMissingReplyLeavesTheKeyEmptyAndCopyInert) {
    struct Case {
        const char* name;
        bool loggedOut;
        const char* fault;
    };
    for (const Case& c : {Case{"NotLoggedIn", true, nullptr}, Case{"ServerError", false, "http500"},
                          Case{"EmptyReply", false, "empty"}}) {
        if (c.loggedOut) NFTServer::Instance()->SetLoginData(std::nullopt);
        if (c.fault) {
            ASSERT_TRUE(server_->Ctl("fault", "--path", "wallet:exportKey", "--kind", c.fault));
        }
        // Requests add up over the rounds, so each round waits for the count to pass its own
        // starting value.
        const size_t before = Requests("GET wallet:exportKey");
        NFT_ExportPrivateKey* panel = Open<NFT_ExportPrivateKey>();
        ASSERT_NE(panel, nullptr);
        // The key is also empty before anything is sent, so the checks below mean something only
        // once the request has gone out and been settled.
        ASSERT_TRUE(client_->RunUntil([&] { return Requests("GET wallet:exportKey") > before; })) << c.name;
        ASSERT_TRUE(client_->Settle()) << c.name;
        client_->Frames(2);
        EXPECT_EQ(panel->KeyText->text, "") << c.name;
        panel->CopyBtn->Click();
        EXPECT_EQ(client_->clipboard(), "untouched") << c.name;
        EXPECT_TRUE(panel->gameObject().activeSelf()) << c.name << ": the panel stays usable";
        panel->CloseBtn->Click();
        client_->Frame();
        EXPECT_EQ(Find<NFT_ExportPrivateKey>(), nullptr) << c.name;
        // Faults are removed before the next round sets its own.
        ASSERT_TRUE(server_->Ctl("clear-faults"));
    }
}

TEST_F(ExportPrivateKeyTest, ClosingBeforeTheReplyDropsIt) {
    ASSERT_TRUE(server_->Ctl("fault", "--path", "wallet:exportKey", "--kind", "delay", "--ms", "300"));
    NFT_ExportPrivateKey* panel = Open<NFT_ExportPrivateKey>();
    ASSERT_NE(panel, nullptr);
    panel->Close();
    client_->Frame();
    // The reply is held back for 300 ms, so nothing in flight after one frame means that closing
    // cancelled the request, not that it was answered.
    EXPECT_EQ(client_->http().InFlight(), 0u) << "the request ended with its owner";
    client_->Frames(30);
    EXPECT_EQ(Find<NFT_ExportPrivateKey>(), nullptr);
}

}  // namespace
