#pragma once
#include "engine/ui/Button.h"
#include "hub/OnTopPanel.h"

// The notice that the game server is stopped ("UI/NFT_ForceStop"), opened by the server check. It
// stays above every other panel until its button closes it; the runner goes on without the online
// layer.
class NFT_ForceStop : public OnTopPanel {
public:
    ENGINE_COMPONENT(NFT_ForceStop)

    engine::Handle<engine::Button> DetailsBtn;

    static constexpr auto Fields() {
        return engine::json::Fields(UIInterface::Fields(),
                                    engine::json::Field("DetailsBtn", &NFT_ForceStop::DetailsBtn));
    }

protected:
    void Awake() override {
        if (DetailsBtn) DetailsBtn->onClick.AddListener(this, &NFT_ForceStop::Close);
    }
};
