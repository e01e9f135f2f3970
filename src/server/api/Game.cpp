/*
 * Sends the requests about the hippo in use, level earnings and stamina. Each method pairs an
 * address with a verb, optional fields and a result type, and leaves sending, reading and calling
 * back to the shared operation runner. Reads go out as GET, while choosing a hippo and reporting a
 * cleared level go out as POST.
 */
#include "server/api/Game.h"

#include "server/NFTConfig.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

// The operation name is appended to the root as it stands, with no slash put in between.
std::string Game::Game_GetUsingHippo_URL() { return NFTConfig::RootUrl() + "game:getUsingHippo"; }
std::string Game::Game_SetUsingHippo_URL() { return NFTConfig::RootUrl() + "game:setUsingHippo"; }
std::string Game::Game_EarnedCalculation_URL() { return NFTConfig::RootUrl() + "game:earnedCalculation"; }
std::string Game::Game_Stamina_URL() { return NFTConfig::RootUrl() + "game:stamina"; }

void Game::Game_GetUsingHippo(Callback<GameGetUsingHippoResult> callback, engine::Component* owner) {
    RunOperation<GameGetUsingHippoResult>({Method::Get, Game_GetUsingHippo_URL(), std::nullopt}, std::move(callback),
                                          owner);
}

void Game::Game_SetUsingHippo(const std::string& hippo, Callback<GameSetUsingHippoResult> callback,
                              engine::Component* owner) {
    RunOperation<GameSetUsingHippoResult>(
        {Method::Post, Game_SetUsingHippo_URL(), engine::HttpFields{{"hippo", hippo}}}, std::move(callback), owner);
}

// The POST carries no fields, so the report names neither the level nor a score.
void Game::Game_EarnedCalculation(Callback<GameEarnedCalculationResult> callback, engine::Component* owner) {
    RunOperation<GameEarnedCalculationResult>({Method::Post, Game_EarnedCalculation_URL(), std::nullopt},
                                              std::move(callback), owner);
}

void Game::Game_Stamina(Callback<GameStaminaResult> callback, engine::Component* owner) {
    RunOperation<GameStaminaResult>({Method::Get, Game_Stamina_URL(), std::nullopt}, std::move(callback), owner);
}

}  // namespace NFT::API
