/*
 * Rebuilds a grid of avatar buttons through two chained requests: the avatar list comes first and
 * is kept in _avatars, then the system resources supply the base path of the pictures. Only when
 * both have succeeded are the buttons made. A press goes through Choose to the server, and its
 * reply refreshes the screens that show the avatar.
 */
#include "wallet/NFT_Profile.h"

#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "frame/UIRoot.h"
#include "server/Utility.h"
#include "server/api/Config.h"
#include "server/api/User.h"
#include "wallet/NFT_User.h"
#include "wallet/ScreenPanels.h"

void NFT_Profile::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_Profile::Close);
    if (CONFIRMBtn) CONFIRMBtn->onClick.AddListener(this, &NFT_Profile::Close);
}

void NFT_Profile::Show() {
    gameObject().SetActive(true);
    if (engine::Object* root = ButtonsRoot.get()) {
        for (size_t i = 0; i < root->childCount(); ++i) {
            engine::Object* button = root->child(i);
            // The template is skipped here in case it sits under the root, since later buttons are
            // copied from it.
            if (ButtonTemplate && button == &ButtonTemplate->gameObject()) continue;
            scene().DestroyImmediate(button);
            // Destroying a child moves the next one into its index, so the index must stand still.
            // At i = 0 the decrement wraps size_t to its maximum and the loop's ++i brings it back
            // to 0, which is well defined for an unsigned type.
            --i;
        }
    }
    _avatars.clear();
    NFT::API::User::Instance().User_AvatarList(engine::Guarded(this, &NFT_Profile::OnAvatarList), nullptr);
}

void NFT_Profile::OnAvatarList(std::optional<UserAvatarListResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    // Kept in the member because OnResources needs the list one request later.
    _avatars = *reply->data;
    NFT::API::Config::Instance().Config_SysResources(engine::Guarded(this, &NFT_Profile::OnResources), nullptr);
}

void NFT_Profile::OnResources(std::optional<ConfigSysResourcesResult> reply) {
    if (!reply || !reply->success) return;
    // Each level of the reply may be absent; without the image base the buttons are still built.
    const bool hasBase = reply->data && reply->data->images && reply->data->images->hippo;
    const std::string base = hasBase ? *reply->data->images->hippo : std::string();
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!resources || !ButtonTemplate || !ButtonsRoot) {
        engine::Log::Error("NFT_Profile: no avatar button template or grid; the picker stays empty");
        return;
    }
    for (const UserAvatarData& entry : _avatars) {
        engine::Object* copy = resources->Instantiate(ButtonTemplate->gameObject(), ButtonsRoot.get());
        if (!copy) continue;
        copy->SetActive(true);
        // Copied into the listener below, so the button does not depend on _avatars, which the
        // next Show clears.
        const std::string avatar = entry.avatar.value_or("");
        if (auto* button = copy->GetComponent<engine::Button>()) {
            // Holds a handle instead of this, so a press does nothing once the panel is gone or
            // inactive.
            button->onClick.AddListener([self = handleAs<NFT_Profile>(), avatar] {
                if (NFT_Profile* panel = self.get(); panel && panel->isActiveAndEnabled()) panel->Choose(avatar);
            });
        }
        engine::Object* iconObject = copy->Find(kIconPath);
        engine::Image* icon = iconObject ? iconObject->GetComponent<engine::Image>() : nullptr;
        // The listener is already attached, so a button without an icon can still be pressed.
        if (!icon) continue;
        // The picture arrives later, so the icon is held by handle and checked again; an empty
        // picture leaves the sprite as it was.
        auto show = [target = icon->handleAs<engine::Image>()](engine::PictureRef picture) {
            if (engine::Image* image = target.get(); image && picture) image->sprite = std::move(picture);
        };
        // With base "img" and avatar "a.png" the path is "img/a.png".
        StartRoutine(NFT::Utility::loadProfile(base + "/" + avatar, std::move(show)));
    }
}

void NFT_Profile::Choose(const std::string& avatar) {
    // Not tied to the picker: a reply after it closed still refreshes the screens that show the avatar.
    NFT::API::User::Instance().User_SetAvatar(avatar, &NFT_Profile::OnSetAvatar, nullptr);
}

void NFT_Profile::OnSetAvatar(std::optional<UserSetAvatarResult> reply) {
    if (!reply || !reply->success) return;
    engine::Log::Info("设置头像成功");
    ScreenPanels::Refresh("NFT_Main");
    if (UIRoot* root = UIRoot::Existing()) {
        if (NFT_User* account = root->FindUI<NFT_User>()) account->Show();
    }
}
