#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/json/Field.h"
#include "server/api/WalletRecords.h"

// Stands in for the startup's login: a player with a wallet record logs in with its phrase, a new one
// registers first; then the start screen object is shown, whatever the outcome.
class StageLogin : public engine::Component {
public:
    ENGINE_COMPONENT(StageLogin)

    engine::Handle<engine::Object> startScreen;

    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("startScreen", &StageLogin::startScreen));
    }

protected:
    void Start() override;

private:
    void LogIn(const std::string& words);
    void OnRegistered(std::optional<WalletRegisterResult> reply);
    void OnLogin(std::optional<WalletLoginResult> reply);
};
