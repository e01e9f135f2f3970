#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The community notice ("UI/NFT_BuyTips") shown each time the sign-in closes: its button leads to
// the community panel.
class NFT_BuyTips : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_BuyTips)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> JoinBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_BuyTips::CloseBtn),
                                    Field("JoinBtn", &NFT_BuyTips::JoinBtn));
    }

    // Shows the notice above the panels opened before it.
    void Show() override;
    void OnJoinBtn();

protected:
    void Awake() override;
};
