#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/OnboardingPanel.h"
#include "server/api/WalletRecords.h"

// The new wallet ("UI/NFT_WalletRegister"): its address and recovery phrase, each with a copy button;
// the complete button logs in with the phrase and ends onboarding, the login button goes to the
// import panel instead.
class NFT_WalletRegister : public OnboardingPanel {
public:
    ENGINE_COMPONENT(NFT_WalletRegister)

    engine::Handle<engine::Button> CompleteBtn;
    engine::Handle<engine::Button> AdressCopyBtn;
    engine::Handle<engine::Button> SecretCopyBtn;
    engine::Handle<engine::Button> LoginBtn;
    engine::Handle<engine::Text> AdressText;
    engine::Handle<engine::Text> SecretText;

    static constexpr auto Fields() {
        using engine::json::Field;
        using P = NFT_WalletRegister;
        return engine::json::Fields(UIInterface::Fields(), Field("CompleteBtn", &P::CompleteBtn),
                                    Field("AdressCopyBtn", &P::AdressCopyBtn),
                                    Field("SecretCopyBtn", &P::SecretCopyBtn), Field("LoginBtn", &P::LoginBtn),
                                    Field("AdressText", &P::AdressText), Field("SecretText", &P::SecretText));
    }

    // Shows the stored wallet record's address and phrase.
    void Show() override;

    void OnCompleteBtn();
    void OnLoginBtn();
    void OnAdressCopyBtn();
    void OnSecretCopyBtn();
    // Set from the log-in request until its reply; the complete and login buttons are ignored meanwhile.
    [[nodiscard]] bool locked() const { return _lock; }

protected:
    void Awake() override;

private:
    void OnLoggedIn(std::optional<WalletLoginResult> result);

    bool _lock = false;
};
