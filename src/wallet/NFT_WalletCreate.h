#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "frame/OnboardingPanel.h"
#include "server/api/WalletRecords.h"

// The first onboarding panel ("UI/NFT_WalletCreate"): a new player creates a wallet (the server
// registers one) or goes on to import one by its recovery phrase.
class NFT_WalletCreate : public OnboardingPanel {
public:
    ENGINE_COMPONENT(NFT_WalletCreate)

    engine::Handle<engine::Button> RegisterBtn;
    engine::Handle<engine::Button> LoginBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("RegisterBtn", &NFT_WalletCreate::RegisterBtn),
                                    Field("LoginBtn", &NFT_WalletCreate::LoginBtn));
    }

    void OnRegisterBtn();
    void OnLoginBtn();
    // Set from the register request until its reply; a press meanwhile is ignored.
    [[nodiscard]] bool locked() const { return _lock; }

protected:
    void Awake() override;

private:
    void OnRegistered(std::optional<WalletRegisterResult> result);

    bool _lock = false;
};
