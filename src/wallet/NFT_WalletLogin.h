#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "frame/OnboardingPanel.h"
#include "server/api/WalletRecords.h"

// The import panel ("UI/NFT_WalletLogin"): the player types or pastes a recovery phrase and logs in
// with it exactly as typed; skip goes back to the creation panel.
class NFT_WalletLogin : public OnboardingPanel {
public:
    ENGINE_COMPONENT(NFT_WalletLogin)

    engine::Handle<engine::InputField> WordsInput;
    engine::Handle<engine::Button> ImportBtn;
    engine::Handle<engine::Button> SkipBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("WordsInput", &NFT_WalletLogin::WordsInput),
                                    Field("ImportBtn", &NFT_WalletLogin::ImportBtn),
                                    Field("SkipBtn", &NFT_WalletLogin::SkipBtn));
    }

    void OnImportBtn();
    void OnSkipBtn();
    // Set from the import's log-in request until its reply: a second import press or a skip meanwhile
    // is ignored, so the chain ends once.
    [[nodiscard]] bool locked() const { return _lock; }

protected:
    void Awake() override;

private:
    void OnLoggedIn(std::optional<WalletLoginResult> result);

    bool _lock = false;
};
