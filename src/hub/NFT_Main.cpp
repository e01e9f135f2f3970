/*
 * Fills the hub from the server each time it is shown. Show starts three independent chains: the
 * balance; the resources, the profile and the picture; the hippo in use and the list of hippos.
 * `_pictureBase` and `_usingId` carry a value from one step to the next. A chain that meets an
 * unusable reply stops without a message and leaves what Show reset: a zero balance, a hidden
 * icon, a hidden energy button.
 */
#include "hub/NFT_Main.h"

#include <utility>

#include "analytics/Logs.h"
#include "analytics/NFTLog.h"
#include "engine/core/Guarded.h"
#include "frame/User.h"
#include "hub/HubPanels.h"
#include "hub/ZepBalance.h"
#include "server/Utility.h"
#include "server/api/Config.h"
#include "server/api/Game.h"
#include "server/api/NFTS.h"
#include "server/api/User.h"
#include "server/api/Withdraw.h"

namespace {

// A button that is not set in the panel is skipped.
void Listen(engine::Handle<engine::Button>& button, NFT_Main* hub, void (NFT_Main::*handler)()) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(hub, handler);
}

// Takes the base class so that buttons and images share one null check.
void SetActive(engine::Component* widget, bool active) {
    if (widget) widget->gameObject().SetActive(active);
}

}  // namespace

void NFT_Main::Awake() {
    _instance = handleAs<NFT_Main>();
    Listen(HeadBtn, this, &NFT_Main::OnHeadBtn);
    Listen(CoinBtn, this, &NFT_Main::OnCoinBtn);
    Listen(CommunityBtn, this, &NFT_Main::OnCommunityBtn);
    Listen(GuideFlowBtn, this, &NFT_Main::OnGuideFlowBtn);
    Listen(EnergyBtn, this, &NFT_Main::OnEnergyBtn);
    Listen(SignInBtn, this, &NFT_Main::OnSignInBtn);
}

void NFT_Main::Update() {
    // Read again every frame, so a change of the money shows up without any notification.
    if (engine::Text* gold = GoldText.get()) gold->text = std::to_string(User::Instance()->Data().money);
}

void NFT_Main::Show() {
    gameObject().SetActive(true);
    // Stays hidden until OnPicture has a new picture, so the one from an earlier Show is not seen
    // meanwhile.
    SetActive(HeadIcon.get(), false);
    if (engine::Text* balance = BlanceText.get()) balance->text = "0";
    NFT::API::Withdraw::Instance().Withdraw_AssetsBalance(engine::Guarded(this, &NFT_Main::OnBalance), this);
    NFT::API::Config::Instance().Config_SysResources(engine::Guarded(this, &NFT_Main::OnResources), this);
    RefreshEnergyBtn();
}

void NFT_Main::OnBalance(std::optional<WithdrawAssetsBalanceResult> reply) {
    const std::optional<engine::Decimal> zep = ZepBalance::Find(reply);
    // Without a ZEP balance in the reply the "0" from Show stays.
    if (!zep) return;
    if (engine::Text* balance = BlanceText.get()) balance->text = ZepBalance::DollarText(*zep);
}

void NFT_Main::OnResources(std::optional<ConfigSysResourcesResult> reply) {
    if (!reply || !reply->success) return;
    const bool hasBase = reply->data && reply->data->images && reply->data->images->hippo;
    // A missing base becomes an empty string and the profile is still asked for; avatar "a.png"
    // then gives the address "/a.png".
    _pictureBase = hasBase ? *reply->data->images->hippo : std::string();
    // Owned by the server object: the profile reply comes even when the hub was closed meanwhile,
    // and then finds nothing to write.
    NFT::API::User::Instance().User_Profile(engine::Guarded(this, &NFT_Main::OnProfile), nullptr);
}

void NFT_Main::OnProfile(std::optional<UserProfileResult> reply) {
    if (!reply || !reply->success) return;
    const std::string avatar = reply->data && reply->data->avatar ? *reply->data->avatar : std::string();
    StartRoutine(NFT::Utility::loadProfile(_pictureBase + "/" + avatar, engine::Guarded(this, &NFT_Main::OnPicture)));
}

void NFT_Main::OnPicture(engine::PictureRef picture) {
    engine::Image* icon = HeadIcon.get();
    if (!picture || !icon) return;
    // The sprite is set before the icon is shown, so the old picture never appears.
    icon->sprite = std::move(picture);
    icon->gameObject().SetActive(true);
}

void NFT_Main::RefreshEnergyBtn() {
    SetActive(EnergyBtn.get(), false);
    NFT::API::Game::Instance().Game_GetUsingHippo(engine::Guarded(this, &NFT_Main::OnUsingHippo), this);
}

void NFT_Main::OnUsingHippo(std::optional<GameGetUsingHippoResult> reply) {
    // The id is taken whatever `success` says; only a missing reply ends the refresh.
    if (!reply) return;
    // A reply without an id overwrites the former one with none, and OffersEnergy then answers
    // false.
    _usingId = reply->data;
    NFT::API::NFTS::Instance().NFTS_MyHippos(engine::Guarded(this, &NFT_Main::OnHippos), this);
}

void NFT_Main::OnHippos(std::optional<NFTSMyHipposResult> reply) {
    // Never hides the button; RefreshEnergyBtn did that before asking.
    if (OffersEnergy(_usingId, reply)) SetActive(EnergyBtn.get(), true);
}

// True once an entry has both the in-use id and a type other than 0. With "5" in use, the list "3"
// of type 1 and "5" of type 0 gives false; "5" of type 2 gives true. A missing id, a failed reply
// or an empty list gives false.
bool NFT_Main::OffersEnergy(const std::optional<std::string>& usingId,
                            const std::optional<NFTSMyHipposResult>& hippos) {
    if (!usingId || !hippos || !hippos->success || !hippos->data) return false;
    for (const NFTSData& hippo : *hippos->data) {
        if (hippo.ID() == *usingId && hippo.type != 0) return true;
    }
    return false;
}

void NFT_Main::OnHeadBtn() {
    // The click is logged only when Open reports success.
    if (HubPanels::Open("HeadBtn", "NFT_User")) NFTLog::Instance().Log(Logs::Main_HeadIcon_click);
}

void NFT_Main::OnCoinBtn() { HubPanels::Open("CoinBtn", "NFT_Blance"); }

void NFT_Main::OnCommunityBtn() { HubPanels::OpenDiscord(); }

void NFT_Main::OnGuideFlowBtn() { HubPanels::Open("GuideFlowBtn", "NFT_GuideFlow"); }

void NFT_Main::OnEnergyBtn() { HubPanels::Open("EnergyBtn", "NFT_BuyStamina"); }

void NFT_Main::OnSignInBtn() { HubPanels::Open("SignInBtn", "NFT_SignIn"); }
