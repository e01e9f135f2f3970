/*
 * Creates and destroys the level object and drives its state. CreateGame instantiates the level
 * resource; Awake then registers the controller, loads the effects and checks the tuning, and
 * Start leads to ReadyGame, which adds the player and opens the main screen. StartGame enters
 * Runing, from where GameWin reaches Win after a wait and GameLose goes straight to Lose. The
 * static handle _instance is shared by the static methods and is empty when no level exists.
 */
#include "runner/Game.h"

#include "analytics/GameplayAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/core/Input.h"
#include "engine/scene3d/Camera.h"
#include "frame/MonoTimer.h"
#include "frame/UIRoot.h"
#include "frame/User.h"
#include "runner/GamingUI.h"
#include "runner/LoseUI.h"
#include "runner/MainUI.h"
#include "runner/Player.h"

std::string_view ToString(Game::State state) {
    switch (state) {
        case Game::State::None: return "None";
        case Game::State::Ready: return "Ready";
        case Game::State::Runing: return "Runing";
        case Game::State::WaitWin: return "WaitWin";
        case Game::State::Win: return "Win";
        case Game::State::WaitLose: return "WaitLose";
        case Game::State::Lose: return "Lose";
    }
    // Reached only by a number cast to State that matches no enumerator.
    return "?";
}

namespace {

constexpr float kWaitWinSeconds = 1.0f;

// Screen x of the pointer, or 0 when no engine or input system is running.
float PointerX() {
    engine::Engine* engine = engine::Engine::Current();
    const engine::Input* input = engine ? engine->GetSystem<engine::Input>() : nullptr;
    return input ? input->pointerPosition().x : 0.0f;
}

}  // namespace

std::string Game::LevelPath(int lev) {
    // With three fixed levels, 3 gives "Scenes/Level_3", while 4 and everything above it share
    // "Scenes/Level_R".
    if (lev > kFixedLevels) return "Scenes/Level_R";
    return "Scenes/Level_" + std::to_string(lev);
}

void Game::CreateGame(int lev) {
    // The old level goes before the new one is looked up, so a failure below leaves no level at
    // all; callers can tell by Instance() being null.
    DestroyGame();
    engine::Resources* resources = engine::Current<engine::Resources>();
    if (!resources) return;
    const std::string path = LevelPath(lev);
    engine::PrefabRef level = resources->LoadPrefab(path);
    // A scene file whose one root is the level serves as well.
    if (!level) level = resources->LoadSceneTree(path);
    if (!level || level->roots.empty()) {
        engine::Log::Error("Game: no level resource \"" + path + "\"");
        return;
    }
    engine::Object* copy = resources->Instantiate(*level);
    if (copy && !copy->GetComponent<Game>()) {
        // Nothing could ever destroy a level without its controller.
        engine::Log::Error("Game: the level resource \"" + path + "\" has no Game on its root");
        copy->scene().DestroyImmediate(copy);
    }
}

void Game::DestroyGame() {
    Game* current = _instance.get();
    if (!current) return;
    // Emptied before the object is destroyed, so code that runs during the destruction already
    // sees no current level.
    _instance.reset();
    current->scene().DestroyImmediate(&current->gameObject());
}

MoneyScale Game::CurrentMoneyScale() {
    const Game* game = Instance();
    return game ? game->moneyScale() : MoneyScale{};
}

MoneyScale Game::moneyScale() const {
    // The values are passed by position, so their order here must follow the order of MoneyScale's
    // members.
    return MoneyScale{coinNumber, limit1, limit2, limit3, limit4, limit5, limit6, limit7, modelMaxSize, modelMinSize};
}

void Game::Awake() {
    _instance = handleAs<Game>();
    _moneyEffect1 = LoadEffect("Effect/fx_gold");
    _moneyEffect2 = LoadEffect("Effect/fx_money");
    CheckTuning();
}

void Game::OnDestroy() {
    // A level that is no longer the current one must not clear the handle of its successor.
    if (_instance.get() == this) _instance.reset();
}

engine::PrefabRef Game::LoadEffect(const char* path) {
    engine::Resources* resources = engine::Current<engine::Resources>();
    engine::PrefabRef effect = resources ? resources->LoadPrefab(path) : nullptr;
    if (!effect) engine::Log::Error(std::string("Game: no effect \"") + path + "\"; pickups vanish without it");
    return effect;
}

void Game::CheckTuning() {
    const std::string problem = moneyScale().Problem();
    // An empty text means the values are usable. Otherwise the coin number and all seven limits
    // are replaced as one set, because brackets mixed from two sources might not fit together.
    if (!problem.empty()) {
        engine::Log::Error("Game on " + gameObject().name() + ": " + problem + "; the default money brackets are used");
        const MoneyScale defaults;
        coinNumber = defaults.coinNumber;
        limit1 = defaults.limit1;
        limit2 = defaults.limit2;
        limit3 = defaults.limit3;
        limit4 = defaults.limit4;
        limit5 = defaults.limit5;
        limit6 = defaults.limit6;
        limit7 = defaults.limit7;
    }
    // Not part of MoneyScale, so Problem() cannot cover it and it needs a check of its own.
    if (maxScoreMoney <= 0) {
        engine::Log::Error("Game on " + gameObject().name() + ": maxScoreMoney (" + std::to_string(maxScoreMoney) +
                           ") must be above 0; 30000 is used");
        maxScoreMoney = kDefaultMaxScoreMoney;
    }
}

void Game::ReadyGame() {
    // Only a level still in None is made ready, which keeps a second call from adding another
    // player.
    if (_gameState != State::None) return;
    _gameState = State::Ready;
    engine::Resources* resources = engine::Current<engine::Resources>();
    engine::Object* copy = resources ? resources->Instantiate("Prefab/Player", &gameObject()) : nullptr;
    Player* player = copy ? copy->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("Game on " + gameObject().name() + ": no player resource \"Prefab/Player\" with a Player");
        // A copy without a Player would stay in the level with nothing referring to it. The level
        // itself goes on without a player: _player stays empty and the later steps skip it.
        if (copy) scene().DestroyImmediate(copy);
    } else {
        if (engine::Camera* camera = engine::Camera::Main()) player->SetCamera(&camera->gameObject());
        _player = player->handleAs<Player>();
    }
    RefreshPlayerMoney();
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<MainUI>();
}

void Game::StartGame(const std::any& para) {
    (void)para;
    _gameState = State::Ready;
    engine::Log::Info("游戏开始：" + gameObject().name());
    _gameState = State::Runing;
    // Logged before the UI is looked up, so the start counts even when there is no UI root.
    GameplayAnalytics::LogLevelStart(User::Instance()->Data().level);
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (MainUI* start = root->FindUI<MainUI>()) start->Close();
    GamingUI* gaming = root->FindUI<GamingUI>();
    if (!gaming) gaming = root->LoadUI<GamingUI>(UIRoot::PanelPath<GamingUI>());
    // Hands over the pointer's present position, so the finger that pressed start can steer
    // without being lifted first.
    if (gaming) gaming->Init(PointerX());
}

void Game::RefreshPlayerMoney() {
    // Does nothing while there is no player; the money comes from the user's data each time, not
    // from the level.
    if (Player* player = _player.get()) player->SetPrice(User::Instance()->Data().startMoney, false);
}

void Game::GameWin() {
    // Only the first call in a run counts. During the wait the state is WaitWin, so neither
    // another win nor a loss gets past this check or the one in GameLose.
    if (_gameState != State::Runing) return;
    _gameState = State::WaitWin;
    if (UIRoot* root = UIRoot::Existing()) {
        if (GamingUI* gaming = root->FindUI<GamingUI>()) gaming->Close();
    }
    // The timer lives on the level's own object and goes when the level is destroyed, which is why
    // the callback may capture `this`.
    MonoTimer::Start(
        kWaitWinSeconds, nullptr,
        [this] {
            _gameState = State::Win;
            if (Player* player = _player.get()) player->SetScorePos();
        },
        &gameObject());
}

void Game::GameLose() {
    if (_gameState != State::Runing) return;
    // There is no wait here, unlike in GameWin: WaitLose is skipped and the lose screen opens at
    // once.
    _gameState = State::Lose;
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<LoseUI>();
}

// None is the one state that ReadyGame accepts.
void Game::GameOver() { _gameState = State::None; }
