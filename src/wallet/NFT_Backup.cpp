/*
 * Shows the stored recovery phrase and copies it on request. Show and OnCopyBtn each read the
 * phrase afresh through StoredWords, so the panel keeps no copy of its own beyond the label texts.
 * SplitWords cuts the phrase for the labels, while the copy button takes it whole.
 */
#include "wallet/NFT_Backup.h"

#include <algorithm>
#include <optional>

#include "server/NFTServer.h"
#include "wallet/NFT_CopyTips.h"

namespace {

// No value means there is no server or wallet record; an empty string means the record is there
// but has no words.
std::optional<std::string> StoredWords() {
    NFTServer* server = NFTServer::Instance();
    if (!server) return std::nullopt;
    const std::optional<WalletRegisterResult>& record = server->WalletData();
    if (!record || !record->data) return std::nullopt;
    return record->data->words.value_or("");
}

}  // namespace

std::vector<std::string_view> NFT_Backup::SplitWords(std::string_view words) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t space = words.find(' ', start);
        // The pieces are views into the caller's text, which must outlive them. An empty phrase
        // gives one empty word.
        out.push_back(words.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return out;
        start = space + 1;
    }
}

void NFT_Backup::Awake() {
    if (engine::Button* button = CloseBtn.get()) button->onClick.AddListener(this, &NFT_Backup::Close);
    if (engine::Button* button = CopyBtn.get()) button->onClick.AddListener(this, &NFT_Backup::OnCopyBtn);
}

void NFT_Backup::Show() {
    gameObject().SetActive(true);
    // Cleared before the lookup, so that neither a missing record nor a shorter phrase leaves old
    // words standing.
    for (const engine::Handle<engine::Text>& label : Texts) {
        if (engine::Text* text = label.get()) text->text.clear();
    }
    const std::optional<std::string> words = StoredWords();
    if (!words) return;
    const std::vector<std::string_view> split = SplitWords(*words);
    // The shorter of the two counts is the limit: words beyond the last label aren't shown, and
    // labels beyond the last word stay empty.
    for (size_t i = 0; i < std::min(split.size(), Texts.size()); ++i) {
        if (engine::Text* text = Texts[i].get()) text->text = std::string(split[i]);
    }
}

void NFT_Backup::OnCopyBtn() {
    const std::optional<std::string> words = StoredWords();
    if (!words) return;
    NFT_CopyTips::ToClipboard(*words);
    if (CopyBtn) NFT_CopyTips::ShowAt(*CopyBtn);
}
