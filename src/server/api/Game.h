#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/GameRecords.h"

namespace NFT::API {

// The hippo in use, a cleared level's earnings and the hippo's stamina.
class Game : public Singleton<Game> {
public:
    static std::string Game_GetUsingHippo_URL();
    static std::string Game_SetUsingHippo_URL();
    static std::string Game_EarnedCalculation_URL();
    static std::string Game_Stamina_URL();

    void Game_GetUsingHippo(Callback<GameGetUsingHippoResult> callback, engine::Component* owner = nullptr);
    // `hippo` is the chosen hippo's ID.
    void Game_SetUsingHippo(const std::string& hippo, Callback<GameSetUsingHippoResult> callback,
                            engine::Component* owner = nullptr);
    // The client's report of a cleared level.
    void Game_EarnedCalculation(Callback<GameEarnedCalculationResult> callback, engine::Component* owner = nullptr);
    void Game_Stamina(Callback<GameStaminaResult> callback, engine::Component* owner = nullptr);
};

}  // namespace NFT::API
