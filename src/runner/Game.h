#pragma once
#include <any>
#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3dCodecs.h"
#include "runner/MoneyScale.h"

class Player;

// The current level's controller, on the root of a level resource: it holds the runner's tuning
// values, owns the player and runs the level from Ready through Runing to Win or Lose. Exactly one
// level exists at a time.
class Game : public engine::Component {
public:
    ENGINE_COMPONENT(Game)

    // WaitLose is declared and never entered.
    enum class State : int { None = 0, Ready = 1, Runing = 2, WaitWin = 3, Win = 4, WaitLose = 5, Lose = 6 };

    static constexpr int kFixedLevels = 3;
    static constexpr int kDefaultMaxScoreMoney = 30000;

    int coinNumber = MoneyScale{}.coinNumber;
    int limit1 = MoneyScale{}.limit1;
    int limit2 = MoneyScale{}.limit2;
    int limit3 = MoneyScale{}.limit3;
    int limit4 = MoneyScale{}.limit4;
    int limit5 = MoneyScale{}.limit5;
    int limit6 = MoneyScale{}.limit6;
    int limit7 = MoneyScale{}.limit7;
    int maxScoreMoney = kDefaultMaxScoreMoney;  // money that reaches the last score marker
    float modelMaxSize = MoneyScale{}.modelMaxSize;
    float modelMinSize = MoneyScale{}.modelMinSize;
    // The end area with its score markers; the random assembler sets it in random levels.
    engine::Handle<engine::Object> EndObject;
    engine::MaterialRef ScoreReachMaterial;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(
            Field("coinNumber", &Game::coinNumber), Field("limit1", &Game::limit1), Field("limit2", &Game::limit2),
            Field("limit3", &Game::limit3), Field("limit4", &Game::limit4), Field("limit5", &Game::limit5),
            Field("limit6", &Game::limit6), Field("limit7", &Game::limit7),
            Field("maxScoreMoney", &Game::maxScoreMoney), Field("modelMaxSize", &Game::modelMaxSize),
            Field("modelMinSize", &Game::modelMinSize), Field("EndObject", &Game::EndObject).Optional(),
            Field("ScoreReachMaterial", &Game::ScoreReachMaterial));
    }

    // Destroys the current level, then creates the one for level number lev.
    static void CreateGame(int lev);
    // Destroys the current level at once, if there is one.
    static void DestroyGame();
    static Game* Instance() { return _instance.get(); }
    // "Scenes/Level_{0}" for the fixed levels, "Scenes/Level_R" above them.
    static std::string LevelPath(int lev);
    // The brackets of the current level, or the defaults when there is none.
    static MoneyScale CurrentMoneyScale();

    void ReadyGame();
    // `para` is not read.
    void StartGame(const std::any& para = {});
    void RefreshPlayerMoney();
    void GameWin();
    void GameLose();
    void GameOver();

    State GameState() const { return _gameState; }
    MoneyScale moneyScale() const;
    // The pickup effects, loaded when the level comes into being.
    const engine::PrefabRef& MoneyEffect1() const { return _moneyEffect1; }
    const engine::PrefabRef& MoneyEffect2() const { return _moneyEffect2; }
    Player* player() const { return _player.get(); }

protected:
    void Awake() override;
    void Start() override { ReadyGame(); }
    void OnDestroy() override;

private:
    void CheckTuning();
    static engine::PrefabRef LoadEffect(const char* path);

    static inline engine::Handle<Game> _instance;
    State _gameState = State::None;
    engine::Handle<Player> _player;
    engine::PrefabRef _moneyEffect1;
    engine::PrefabRef _moneyEffect2;
};

std::string_view ToString(Game::State state);
