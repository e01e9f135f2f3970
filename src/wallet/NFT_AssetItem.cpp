/*
 * Fills one asset row from a balance record. Either SetData overload settles the dollar value
 * through DollarValue, stores it back in the record's toUsd and passes the texts to Fill, which
 * writes the labels and ends with ShowIcon. The record is changed in place, so a caller that needs
 * the dollar value reads toUsd after SetData. A label or icon that isn't there is skipped.
 */
#include "wallet/NFT_AssetItem.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "frame/NumberText.h"

std::string NFT_AssetItem::DollarValue(std::string_view asset, const std::string& balance, const std::string& toUsd,
                                       bool spending) {
    if (asset == kUsdc) return balance;
    if (asset == kZep && spending) {
        // A balance of "32500" gives 32500 / 10^4 = "3.25000000". One that doesn't parse is logged
        // and the server's toUsd is used instead.
        if (const std::optional<engine::Decimal> zep = engine::Decimal::Parse(balance)) {
            return zep->DividedByPowerOfTen(kZepPerDollarPower).ToFixed(8);
        }
        engine::Log::Error("NFT_AssetItem: the ZEP balance \"" + balance + "\" is not an amount");
    }
    return toUsd;
}

void NFT_AssetItem::SetData(WithdrawAssetsBalanceData& data) {
    const std::string name = data.assetsType.value_or("");
    // The dollar value is worked out from the whole balance, while the row's amount shows only
    // free. The assignment also gives toUsd a value where the server sent none, so the dereference
    // below is valid.
    data.toUsd = DollarValue(name, data.balance.value_or(""), data.toUsd.value_or(""), true);
    Fill(name, data.free.value_or(""), *data.toUsd);
}

void NFT_AssetItem::SetData(WalletBlanceData& data) {
    const std::string name = data.asset.value_or("");
    data.toUsd = DollarValue(name, data.balance.value_or(""), data.toUsd.value_or(""), false);
    Fill(name, data.balance.value_or(""), *data.toUsd);
}

void NFT_AssetItem::Fill(const std::string& name, const std::string& amount, const std::string& usd) {
    if (engine::Text* text = NameText.get()) text->text = name;
    if (engine::Text* text = FreeText.get()) text->text = NumberText::FromServer(amount, name + " amount");
    if (engine::Text* text = toUsdText.get()) {
        // The three bytes are the UTF-8 form of the "almost equal" sign.
        text->text = "\xE2\x89\x88$" + NumberText::FromServer(usd, name + " dollar value");
    }
    ShowIcon(name);
}

void NFT_AssetItem::ShowIcon(const std::string& name) {
    engine::Image* icon = Icon.get();
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!icon || !resources) return;
    // The name comes from the server: it picks a picture, never a folder.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because std::isalnum is undefined for negative char values, which
        // non-ASCII bytes can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain) {
        engine::Log::Warning("NFT_AssetItem: no icon for the asset \"" + name + "\"");
        icon->gameObject().SetActive(false);
        return;
    }
    // The icon by the asset's name; the game's own drawing of it where ICON/ has none.
    engine::PictureRef picture = resources->LoadPicture("ICON/" + name);
    // For "ZEP" the second path tried is "UI/Art/Assets/zep": only the fallback is in lower case.
    if (!picture) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        picture = resources->LoadPicture("UI/Art/Assets/" + lower);
    }
    if (!picture) engine::Log::Info("NFT_AssetItem: no icon for the asset \"" + name + "\"");
    icon->sprite = picture;
    icon->gameObject().SetActive(picture != nullptr);
}
