#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/api/WalletRecords.h"
#include "server/api/WithdrawRecords.h"

// One asset's row on the asset screen: icon, name, amount and dollar value ("≈$3.25"). Where the row
// works the dollar value out itself (USDC, the spending account's ZEP) it writes it back into the
// record's toUsd, which the wallet total adds up.
class NFT_AssetItem : public engine::Component {
public:
    ENGINE_COMPONENT(NFT_AssetItem)

    static constexpr std::string_view kZep = "ZEP";
    static constexpr std::string_view kUsdc = "USDC";
    // ZEP per dollar.
    static constexpr int kZepPerDollarPower = 4;

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> toUsdText;
    engine::Handle<engine::Text> FreeText;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("Icon", &NFT_AssetItem::Icon), Field("NameText", &NFT_AssetItem::NameText),
                                    Field("toUsdText", &NFT_AssetItem::toUsdText),
                                    Field("FreeText", &NFT_AssetItem::FreeText));
    }

    // A spending-account balance: name assetsType, amount free.
    void SetData(WithdrawAssetsBalanceData& data);
    // A wallet balance: name asset, amount balance.
    void SetData(WalletBlanceData& data);

    // The dollar value a row shows, as server text ('.'): USDC its balance; the spending account's
    // ZEP a ten-thousandth of its balance with eight decimals; everything else the server's toUsd.
    [[nodiscard]] static std::string DollarValue(std::string_view asset, const std::string& balance,
                                                 const std::string& toUsd, bool spending);

private:
    void Fill(const std::string& name, const std::string& amount, const std::string& usd);
    void ShowIcon(const std::string& name);
};
