/*
 * A panel with one close button and three link buttons, each link button with a handler of its
 * own; which link a button opens is settled by its handler, not by the panel's data.
 */
#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The community links ("UI/NFT_Community"): Discord, Telegram and Twitter from the client
// configuration, each opened in the system browser.
class NFT_Community : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Community)

    engine::Handle<engine::Button> CloseBtn;
    // This spelling, like TweitterBtn below, is repeated as a key in Fields(); if the member is
    // renamed, the quoted key has to stay for stored panels to load.
    engine::Handle<engine::Button> DiscardBtn;
    engine::Handle<engine::Button> TelegramBtn;
    engine::Handle<engine::Button> TweitterBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_Community::CloseBtn),
                                    Field("DiscardBtn", &NFT_Community::DiscardBtn),
                                    Field("TelegramBtn", &NFT_Community::TelegramBtn),
                                    Field("TweitterBtn", &NFT_Community::TweitterBtn));
    }

    // None of the three handlers closes the panel, so a player can open several links in turn.
    void OnDiscardBtn();
    void OnDTelegramBtn();
    void OnTweitterBtn();

protected:
    void Awake() override;
};
