/*
 * Declares the e-mail prompt: its button and title handles, the field list that pairs each with
 * its name, and the id its title text is looked up under.
 */
#pragma once
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

// Asks the player to bind an e-mail first ("UI/NFT_EmailTips") and leads to the binding panel.
class NFT_EmailTips : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_EmailTips)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> LoginBtn;
    engine::Handle<engine::Text> TitelText;

    // Starts from the base panel's fields and adds the three declared here.
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_EmailTips::CloseBtn),
                                    Field("LoginBtn", &NFT_EmailTips::LoginBtn),
                                    Field("TitelText", &NFT_EmailTips::TitelText));
    }

    // Show passes this id to NFTTips::Find.
    static constexpr int32_t kBindEmailTip = 1002;

    void Show() override;
    void OnLoginBtn();

protected:
    void Awake() override;
};
