#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/UIInterface.h"
#include "server/api/ConfigRecords.h"
#include "server/api/UserRecords.h"

// The avatar picker ("UI/NFT_Profile"): one button per avatar of the server's list; a press sets it
// as the player's avatar and refreshes the hub and the account screen. It stays open until closed.
class NFT_Profile : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Profile)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> CONFIRMBtn;
    // Where the avatar buttons go.
    engine::Handle<engine::Object> ButtonsRoot;
    // The pattern of one avatar button, with its picture at "Image/Icon"; kept inactive outside the root.
    engine::Handle<engine::Button> ButtonTemplate;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_Profile::CloseBtn),
                                    Field("CONFIRMBtn", &NFT_Profile::CONFIRMBtn),
                                    Field("ButtonsRoot", &NFT_Profile::ButtonsRoot),
                                    Field("ButtonTemplate", &NFT_Profile::ButtonTemplate));
    }

    static constexpr const char* kIconPath = "Image/Icon";

    // Empties the grid and fills it again from the server's avatar list.
    void Show() override;
    // Asks the server to make this avatar the player's.
    void Choose(const std::string& avatar);

protected:
    void Awake() override;

private:
    void OnAvatarList(std::optional<UserAvatarListResult> reply);
    void OnResources(std::optional<ConfigSysResourcesResult> reply);
    static void OnSetAvatar(std::optional<UserSetAvatarResult> reply);

    std::vector<UserAvatarData> _avatars;
};
