#pragma once
#include "engine/ui/Button.h"
#include "hub/OnTopPanel.h"

// The notice that this client is older than the server's minimum version ("UI/NFT_ForceUpdate"),
// opened by the server check. It stays above every other panel until its button closes it; it opens
// no store page.
class NFT_ForceUpdate : public OnTopPanel {
public:
    ENGINE_COMPONENT(NFT_ForceUpdate)

    engine::Handle<engine::Button> UpdateBtn;

    static constexpr auto Fields() {
        return engine::json::Fields(UIInterface::Fields(),
                                    engine::json::Field("UpdateBtn", &NFT_ForceUpdate::UpdateBtn));
    }

protected:
    void Awake() override {
        if (UpdateBtn) UpdateBtn->onClick.AddListener(this, &NFT_ForceUpdate::Close);
    }
};
