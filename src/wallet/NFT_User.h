#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/ConfigRecords.h"
#include "server/api/UserRecords.h"

// The account screen ("UI/NFT_User"): the player's name, avatar and bound e-mail, and the ways to
// bind an e-mail, change the name or the avatar, and log out.
class NFT_User : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_User)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> EmailBtn;
    engine::Handle<engine::Button> LogoutBtn;
    engine::Handle<engine::Button> ChangeNameBtn;
    engine::Handle<engine::Button> HeadIconBtn;
    engine::Handle<engine::Text> UserNameText;
    engine::Handle<engine::Text> EmailText;
    engine::Handle<engine::Image> HeadIcon;
    // The e-mail line's colours: the "none bound" tip, and a bound address.
    engine::Color unboundColor{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color boundColor = engine::Color::Black();

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(
            UIInterface::Fields(), Field("CloseBtn", &NFT_User::CloseBtn), Field("EmailBtn", &NFT_User::EmailBtn),
            Field("LogoutBtn", &NFT_User::LogoutBtn), Field("ChangeNameBtn", &NFT_User::ChangeNameBtn),
            Field("HeadIconBtn", &NFT_User::HeadIconBtn), Field("UserNameText", &NFT_User::UserNameText),
            Field("EmailText", &NFT_User::EmailText), Field("HeadIcon", &NFT_User::HeadIcon),
            Field("unboundColor", &NFT_User::unboundColor), Field("boundColor", &NFT_User::boundColor));
    }

    static constexpr int32_t kNoEmailTip = 1004;
    static constexpr const char* kStartScene = "Init";

    // (Re)fills the screen: the name at once, the avatar once the server has said which it is.
    void Show() override;

    void OnEmailBtn();
    void OnChangeNameBtn();
    void OnHeadIconBtn();
    void OnLogoutBtn();

    // Forgets the login state and the stored progress, reloads the start scene and runs the startup
    // again, which sends a player without a wallet to onboarding.
    static void LogOut();
    // Whether the login data holds an e-mail address (read live: a binding elsewhere counts at once).
    [[nodiscard]] static bool EmailBound();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnResources(std::optional<ConfigSysResourcesResult> reply);
    void OnProfile(std::optional<UserProfileResult> reply);
    void OnPicture(engine::PictureRef picture);

    std::string _pictureBase;
};
