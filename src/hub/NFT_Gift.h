#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "hub/NFT_HipposCard.h"
#include "hub/OnTopPanel.h"
#include "server/api/GameRecords.h"

// The welcome gift ("UI/NFT_Gift") after a new wallet: the card of the account's hippo in use. Its
// claim button makes no server call: it offers the sign-in and closes once that offer is decided.
class NFT_Gift : public OnTopPanel {
public:
    ENGINE_COMPONENT(NFT_Gift)

    engine::Handle<engine::Button> CLAIMBtn;
    engine::Handle<NFT_HipposCard> Hippos;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CLAIMBtn", &NFT_Gift::CLAIMBtn),
                                    Field("Hippos", &NFT_Gift::Hippos));
    }

    // Shows the gift and fills the card with the hippo in use once the server has said which it is.
    void Show() override;
    void OnCLAIMBtn();

protected:
    void Awake() override;

private:
    void OnUsingHippo(std::optional<GameGetUsingHippoResult> reply);

    bool _closing = false;
};
