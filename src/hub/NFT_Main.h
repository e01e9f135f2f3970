#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/ConfigRecords.h"
#include "server/api/GameRecords.h"
#include "server/api/NFTSData.h"
#include "server/api/UserRecords.h"
#include "server/api/WithdrawRecords.h"

// The hub on the start screen, shown while the player is logged in: the saved money, the dollar
// value of the player's ZEP, the profile picture and the buttons to the online layer's screens. It is
// a child of the start screen, which hides it and shows it again each time it becomes active.
class NFT_Main : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Main)

    engine::Handle<engine::Text> BlanceText;
    engine::Handle<engine::Button> HeadBtn;
    engine::Handle<engine::Image> HeadIcon;
    engine::Handle<engine::Text> GoldText;
    engine::Handle<engine::Button> CoinBtn;
    engine::Handle<engine::Button> CommunityBtn;
    engine::Handle<engine::Button> GuideFlowBtn;
    engine::Handle<engine::Button> EnergyBtn;
    engine::Handle<engine::Button> SignInBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("BlanceText", &NFT_Main::BlanceText),
                                    Field("HeadBtn", &NFT_Main::HeadBtn), Field("HeadIcon", &NFT_Main::HeadIcon),
                                    Field("GoldText", &NFT_Main::GoldText), Field("CoinBtn", &NFT_Main::CoinBtn),
                                    Field("CommunityBtn", &NFT_Main::CommunityBtn),
                                    Field("GuideFlowBtn", &NFT_Main::GuideFlowBtn),
                                    Field("EnergyBtn", &NFT_Main::EnergyBtn), Field("SignInBtn", &NFT_Main::SignInBtn));
    }

    // The newest hub that still exists; none before one was created or after it was destroyed.
    static NFT_Main* Instance() { return _instance.get(); }

    // Shows the panel with its content reset and fetches the balance, the picture and the energy
    // button's rule again.
    void Show() override;
    // Hides the energy button, then shows it when the hippo in use is a special one (type not 0).
    void RefreshEnergyBtn();

    // The energy button's rule on the two replies: the first hippo whose ID is the in-use id decides.
    [[nodiscard]] static bool OffersEnergy(const std::optional<std::string>& usingId,
                                           const std::optional<NFTSMyHipposResult>& hippos);

    void OnHeadBtn();
    void OnCoinBtn();
    void OnCommunityBtn();
    void OnGuideFlowBtn();
    void OnEnergyBtn();
    void OnSignInBtn();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnBalance(std::optional<WithdrawAssetsBalanceResult> reply);
    void OnResources(std::optional<ConfigSysResourcesResult> reply);
    void OnProfile(std::optional<UserProfileResult> reply);
    void OnPicture(engine::PictureRef picture);
    void OnUsingHippo(std::optional<GameGetUsingHippoResult> reply);
    void OnHippos(std::optional<NFTSMyHipposResult> reply);

    // From the latest replies of their kind: a later Show asks again and a late reply writes again.
    std::string _pictureBase;
    std::optional<std::string> _usingId;

    static inline engine::Handle<NFT_Main> _instance;
};
