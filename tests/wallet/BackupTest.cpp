/*
 * Checks how the recovery-phrase panel spreads a stored phrase over its labels and copies it to
 * the clipboard. The tests store a wallet record with known words, open either the shipped panel
 * or one built by hand with a chosen number of labels, and compare the texts. The client is
 * started offline, so the words come from the stored record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/ui/Text.h"
#include "server/NFTServer.h"
#include "wallet/NFT_Backup.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/WalletTest.h"

namespace {

class BackupTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        StartOffline();
    }
    static void StoreWords(const std::string& words) {
        WalletRegisterResult record;
        record.data = WalletRegisterResultData{};
        record.data->words = words;
        // The record is passed both as an object and as JSON text. Writing the text from the same
        // object keeps the two in agreement.
        NFTServer::Instance()->StoreWalletData(record, engine::json::WriteLenient(record));
    }
    // A recovery-phrase panel with `labels` word labels (the shipped one has twelve).
    NFT_Backup* PanelWithLabels(size_t labels) {
        engine::Object* object = client_->engine().scene().CreateObject("Backup", &client_->root().gameObject());
        auto* panel = object->AddComponent<NFT_Backup>();
        for (size_t i = 0; i < labels; ++i) {
            engine::Object* label = client_->engine().scene().CreateObject("Texts" + std::to_string(i), object);
            panel->Texts.push_back(label->AddComponent<engine::Text>()->handleAs<engine::Text>());
            // Stale text makes a skipped label visible: one without a word must end up empty, not
            // keep this.
            label->GetComponent<engine::Text>()->text = "left over";
        }
        return panel;
    }
    static std::vector<std::string> Shown(const NFT_Backup& panel) {
        std::vector<std::string> out;
        for (const auto& label : panel.Texts) out.push_back(label->text);
        return out;
    }
};

const std::string kTwelve = "w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12";

TEST_F(BackupTest, WordsGoIntoTheLabelsInOrder) {
    struct Case {
        const char* name;
        std::string words;
        size_t labels;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> twelve = {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12"};
    // Twelve words in fourteen labels leave the last two empty. With ten labels, w11 and w12 are
    // simply not shown.
    std::vector<std::string> fourteen = twelve;
    fourteen.insert(fourteen.end(), {"", ""});
    const std::vector<std::string> ten(twelve.begin(), twelve.begin() + 10);
    for (const Case& c : {
             Case{"TwelveLabels", kTwelve, 12, twelve},
             Case{"FourteenLabels", kTwelve, 14, fourteen},
             Case{"TenLabels", kTwelve, 10, ten},
             Case{"TwoSpacesGiveAnEmptyWord", "w1 w2  w3 w4", 5, {"w1", "w2", "", "w3", "w4"}},
             Case{"NoLabels", kTwelve, 0, {}},
         }) {
        StoreWords(c.words);
        NFT_Backup* panel = PanelWithLabels(c.labels);
        panel->Show();
        EXPECT_EQ(Shown(*panel), c.shown) << c.name;
        // Each case removes its panel before the next one is built.
        panel->Close();
        client_->Frame();
    }
}

TEST_F(BackupTest, WithoutAWalletTheLabelsAreEmptyAndCopyDoesNothing) {
    // A known text tells "nothing was copied" apart from "an empty phrase was copied".
    client_->SetClipboard("untouched");
    NFT_Backup* panel = Open<NFT_Backup>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Texts.size(), 12u) << "the shipped panel's word grid";
    EXPECT_EQ(Shown(*panel), std::vector<std::string>(12, ""));
    panel->CopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), "untouched");
    EXPECT_EQ(Find<NFT_CopyTips>(), nullptr);
}

TEST_F(BackupTest, CopyPutsTheWholePhraseOnTheClipboardAndConfirmsAtTheButton) {
    StoreWords(kTwelve);
    NFT_Backup* panel = Open<NFT_Backup>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Texts[11]->text, "w12");
    panel->CopyBtn->Click();
    EXPECT_EQ(client_->clipboard(), kTwelve);
    NFT_CopyTips* tips = Find<NFT_CopyTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->gameObject().activeSelf());
    // Neither showing nor copying may write the phrase to the log; its last word serves as the
    // probe.
    EXPECT_FALSE(engine::Log::Contains("w12"));

    panel->CloseBtn->Click();
    client_->Frame();
    EXPECT_EQ(Find<NFT_Backup>(), nullptr);
}

}  // namespace
