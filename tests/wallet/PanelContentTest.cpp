/*
 * Loads the wallet panels offline by their resource paths and checks that the widgets their code
 * uses are really bound. A renamed or missing widget shows up as a null field or as a logged
 * error. Nothing is pressed and no request is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "wallet/NFT_Backup.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_ExportPrivateKey.h"
#include "wallet/NFT_WalletCreate.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/NFT_WalletRegister.h"
#include "wallet/WalletTest.h"

namespace {

class PanelContentTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartOffline();
    }
};

// Every widget a panel's code names is found by its name, with nothing to complain about.
TEST_F(PanelContentTest, EveryWalletPanelLoadsWithItsWidgetsBound) {
    // LoadUI is called directly on the root with the path spelled out, so the test covers the
    // resource itself and not the flow that normally opens the panel.
    auto* create = client_->root().LoadUI<NFT_WalletCreate>("UI/NFT_WalletCreate");
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->RegisterBtn && create->LoginBtn);
    auto* reg = client_->root().LoadUI<NFT_WalletRegister>("UI/NFT_WalletRegister");
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(reg->CompleteBtn && reg->AdressCopyBtn && reg->SecretCopyBtn && reg->LoginBtn && reg->AdressText &&
                reg->SecretText);
    auto* login = client_->root().LoadUI<NFT_WalletLogin>("UI/NFT_WalletLogin");
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->WordsInput && login->ImportBtn && login->SkipBtn);
    EXPECT_TRUE(login->WordsInput->multiLine) << "a phrase pasted one word a line lands as pasted";
    // That is 216 characters, or nine for each word, and the separators have to fit in as well.
    EXPECT_GE(login->WordsInput->characterLimit, 24 * 9) << "room for 24 long words";
    auto* backup = client_->root().LoadUI<NFT_Backup>("UI/NFT_Backup");
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->CloseBtn && backup->CopyBtn);
    EXPECT_EQ(backup->Texts.size(), 12u);
    EXPECT_TRUE(backup->closeOnBack);
    auto* key = client_->root().LoadUI<NFT_ExportPrivateKey>("UI/NFT_ExportPrivateKey");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->CloseBtn && key->CopyBtn && key->KeyText);
    EXPECT_TRUE(key->closeOnBack);
    auto* tips = client_->root().LoadUI<NFT_CopyTips>("UI/NFT_CopyTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->Self && tips->Text && tips->Pointer);
    // The completion of the onboarding chain is reported through the panels' buttons, so the back
    // action must not close them.
    EXPECT_FALSE(create->closeOnBack || reg->closeOnBack || login->closeOnBack)
        << "onboarding has no way out but its buttons";
    // Checked last, so it covers the loading of every panel above. Comparing with an empty list
    // prints the offending lines on failure.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
