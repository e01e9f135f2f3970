/*
 * Moves the player through a level in three phases picked by the game state: the steered run, the
 * glide to the end area and the score run. Touching the end line stores the starting pose, the
 * target marker and the duration that the later two phases read, using the end position worked out
 * in Start. Triggers change the money during the run and count score markers outside it. Money
 * changes from walls and pickups meet in OnMoneyChange, which updates model, label and effects and
 * decides the loss.
 */
#include "runner/Player.h"

#include <charconv>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/scene3d/Camera.h"
#include "frame/Sound.h"
#include "frame/UIRoot.h"
#include "frame/Vibrator.h"
#include "runner/Blend.h"
#include "runner/End.h"
#include "runner/GEvent.h"
#include "runner/Game.h"
#include "runner/GameEvent.h"
#include "runner/Money.h"
#include "runner/Spawn.h"
#include "runner/WinUI.h"

namespace {

using State = Game::State;

const glm::quat kStraight{1.0f, 0.0f, 0.0f, 0.0f};
const glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};
const glm::vec3 kEndCameraRotateAngle{75.0f, 0.0f, 0.0f};
constexpr float kEndCameraHeight = 25.0f;
constexpr float kEndAreaGap = 2.0f;  // the glide ends this far before the end area
constexpr float kCoinTimeDistance = 0.8f;  // a coin piece every 0.8 units of the score run
const glm::vec3 kCoinDropOffset{0.0f, 0.5f, -1.0f};
constexpr float kTailScroll = 5.0f;

// The kinds PlayEffect understands. OnMoneyChange hands it modelStatus, so these numbers have to
// match the ones stored there.
enum Effect { kNoEffect = 0, kGrown = 1, kShrunkSmall = 2, kShrunkLarge = 3, kEnd = 4 };

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

// The whole text has to be a number: "25" gives 25, while "", "25a", "+5" and a number too large
// for an int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Without a game the state is None, so Update moves nothing and triggers are not taken as walls or
// pickups.
Game::State StateOf(const Game* game) { return game ? game->GameState() : State::None; }

void Play(const char* sound) {
    if (Sound* service = Sound::Instance()) service->PlaySound(sound, 1.0f);
}

}  // namespace

std::string Player::ScoreMarkerName(int money, int maxScoreMoney) {
    if (maxScoreMoney <= 0) return "5";  // the level controller refuses such a value
    // With maxScoreMoney 6000 a marker stands for 100: money 2550 gives 25 and the name "125", and
    // 6000 or more gives 60 and "300". Below 100 the result would be 0, which has no marker, so
    // the first one is used.
    const float perMarker = static_cast<float>(maxScoreMoney) / static_cast<float>(kScoreMarkers);
    const int b = static_cast<int>(std::floor(static_cast<float>(std::min(money, maxScoreMoney)) / perMarker));
    return b <= 0 ? "5" : std::to_string(b * 5);
}

// A limit belongs to the bracket below it, as in CoinPieceFor. With rising limits the two
// therefore agree: -1 comes back for just the amounts that have a coin piece.
int Player::TailFor(int money, const MoneyScale& scale) {
    if (money > scale.limit7) return 3;
    if (money > scale.limit6) return 2;
    if (money > scale.limit5) return 1;
    if (money > scale.limit4) return 0;
    return -1;
}

std::string Player::CoinPieceFor(int money, const MoneyScale& scale) {
    if (money <= scale.limit1) return "Prefab/Number/Money1";
    if (money <= scale.limit2) return "Prefab/Number/Money2";
    if (money <= scale.limit3) return "Prefab/Number/Money3";
    if (money <= scale.limit4) return "Prefab/Number/Money4";
    return {};
}

void Player::Awake() {
    GameEvent<GEvent>::Add(GEvent::GamingInputDown, EventAction::Bind(this, &Player::OnInput));
    GameEvent<GEvent>::Add(GEvent::GamingInputMove, EventAction::Bind(this, &Player::OnInput));
    GameEvent<GEvent>::Add(GEvent::GamingInputUp, EventAction::Bind(this, &Player::OnInputUp));
    BindObject();
    engine::Object& self = gameObject();
    if (auto* animator = self.GetComponentInChildren<engine::Animator>(true)) {
        _scaleAnimator = animator->handleAs<engine::Animator>();
    }
    if (engine::Object* tail = self.Find("Tail")) {
        _tailObject = tail->handle();
        // The position among the children is the tail number TailFor returns, so their order
        // matters. Missing pieces leave empty handles, which are checked where they are used.
        for (size_t i = 0; i < _tails.size() && i < tail->childCount(); ++i) {
            engine::Object* piece = tail->child(i);
            _tails[i] = piece->handle();
            if (auto* renderer = piece->GetComponent<engine::MeshRenderer>()) {
                _tailRenders[i] = renderer->handleAs<engine::MeshRenderer>();
            }
        }
    } else {
        engine::Log::Error("Player on " + self.path() + ": no Tail");
    }
    auto effect = [&](const char* name) {
        engine::Object* found = self.Find(name);
        if (!found) engine::Log::Error("Player on " + self.path() + ": no effect " + name);
        return found ? found->handle() : engine::Handle<engine::Object>();
    };
    _levelupEffect = effect("fx_CloudGreen");
    _levelDownEffect1 = effect("fx_gold");
    _levelDownEffect2 = effect("fx_money");
    _endEffect = effect("EndEffect");
    CheckTuning();
}

// Has to mirror the registrations in Awake; a binding left behind would let the event bus call a
// destroyed player.
void Player::OnDestroy() {
    GameEvent<GEvent>::Remove(GEvent::GamingInputDown, EventAction::Bind(this, &Player::OnInput));
    GameEvent<GEvent>::Remove(GEvent::GamingInputMove, EventAction::Bind(this, &Player::OnInput));
    GameEvent<GEvent>::Remove(GEvent::GamingInputUp, EventAction::Bind(this, &Player::OnInputUp));
}

// These values end up as divisors in Start, EnterEndLine, Glide and ScoreRun, so they are replaced
// here, in Awake, before any of those run. The tests are written as "not above" so that NaN is
// refused too.
void Player::CheckTuning() {
    const std::string where = "Player on " + gameObject().path() + ": ";
    if (!(winSpeed > 0.0f)) {
        engine::Log::Error(where + "winSpeed (" + std::to_string(winSpeed) + ") must be above 0; 10 is used");
        winSpeed = 10.0f;
    }
    if (!(endMoveTime > 0.0f) || !(endCameraIdleTime < endMoveTime)) {
        engine::Log::Error(where + "endCameraIdleTime (" + std::to_string(endCameraIdleTime) +
                           ") must be below endMoveTime (" + std::to_string(endMoveTime) +
                           ") and that above 0; 0.75 and 1.5 are used");
        endMoveTime = 1.5f;
        endCameraIdleTime = 0.75f;
    }
    if (!(vibratInterval > 0.0f)) {
        engine::Log::Error(where + "vibratInterval (" + std::to_string(vibratInterval) +
                           ") must be above 0; 0.25 is used");
        vibratInterval = 0.25f;
    }
}

void Player::Start() {
    const Game* game = Game::Instance();
    const engine::Object* end = game ? game->EndObject.get() : nullptr;
    if (end) {
        // An end area at z 100 puts the end of the glide at z 98.
        _endPos = end->transform().position() - kEndAreaGap * kWorldForward;
    } else {
        engine::Log::Error("Player on " + gameObject().path() +
                           ": the level has no end area (Game.EndObject); the score run stays where it starts");
        _endPos = transform().position();
    }
    _endCameraPos = {0.0f, kEndCameraHeight, _endPos.z};
    _endCameraRotateAngle = kEndCameraRotateAngle;
    // ScoreRun adds this offset to the player's position, so the camera keeps the view the glide
    // ended with.
    _endCameraOffset = _endCameraPos - _endPos;
    // Turns the distance between coins into a time: 0.8 units at speed 10 is a coin every 0.08
    // seconds.
    _coinTime = kCoinTimeDistance / winSpeed;
}

void Player::SetCamera(engine::Object* tran) { camera = tran ? tran->handle() : engine::Handle<engine::Object>(); }

void Player::OnInput(const std::any& payload) {
    // Set before the state check, so a finger already down when the run begins counts as down.
    _isInputDown = true;
    if (StateOf(Game::Instance()) != State::Runing) return;
    const float* offset = std::any_cast<float>(&payload);
    // A payload that is not a float counts as offset 0, which points the player straight ahead.
    const float p = offset ? *offset : 0.0f;
    transform().SetRotation(engine::Transform::FromEulerDegrees({0.0f, p * kMaxTurnDegrees, 0.0f}));
}

void Player::OnInputUp(const std::any&) { _isInputDown = false; }

void Player::Update() {
    // Outside the switch, so the label faces the camera in states without movement as well.
    FaceLabelToCamera();
    const float dt = engine::Time::deltaTime();
    switch (StateOf(Game::Instance())) {
        case State::Runing: Run(dt); break;
        case State::WaitWin: Glide(dt); break;
        case State::Win: ScoreRun(dt); break;
        default: break;
    }
}

void Player::FaceLabelToCamera() {
    engine::TextMesh3D* text = textMoney.get();
    const engine::Camera* main = engine::Camera::Main();
    if (text && main) text->transform().SetRotation(main->transform().rotation());
}

void Player::Run(float dt) {
    engine::Transform& t = transform();
    // With the finger up the heading eases back by a tenth of the remaining angle per frame: 45
    // degrees becomes 40.5, then 36.45. The step does not depend on dt.
    if (!_isInputDown) t.SetRotation(glm::slerp(t.rotation(), kStraight, kEase));
    glm::vec3 position = t.position() + t.forward() * speed * dt;
    // Only x is limited, so a player steering into the edge still moves forward along it. The edge
    // must not be negative, or the clamp would have its bounds the wrong way round.
    position.x = std::clamp(position.x, -edge, edge);
    t.SetPosition(position);
    if (engine::Object* cam = camera.get()) {
        engine::Transform& c = cam->transform();
        // More money moves the camera from its near place and pitch toward the far ones. The
        // target uses the clamped position, so the camera does not drift past the edge with the
        // heading.
        const glm::vec3 target = position + Blend(cameraMinPos, cameraMaxPos, _modelScale);
        c.SetPosition(Blend(c.position(), target, kEase));
        const glm::vec3 pitch{Blend(cameraMinRotate, cameraMaxRotate, _modelScale), 0.0f, 0.0f};
        c.SetEulerAngles(Blend(c.eulerAngles(), pitch, kEase));
    }
    if (engine::TextMesh3D* text = textMoney.get()) {
        const float height = Game::CurrentMoneyScale().modelMaxSize * _modelScale + kLabelBase;
        text->transform().SetLocalPosition({0.0f, height, 0.0f});
    }
}

void Player::Glide(float dt) {
    _winTimer += dt;
    // Blends from the pose stored at the end line, not from the current one, so the path depends
    // on the elapsed time alone.
    transform().SetPosition(Blend(_winPos, _endPos, _winTimer / endMoveTime));
    engine::Object* cam = camera.get();
    if (!cam || _winTimer <= endCameraIdleTime) return;
    // The camera waits, then covers its whole way in the time left: with 0.75 and 1.5 it starts at
    // 0.75 seconds, is halfway at 1.125 and arrives together with the player.
    const float t = (_winTimer - endCameraIdleTime) / (endMoveTime - endCameraIdleTime);
    cam->transform().SetPosition(Blend(_winCameraPos, _endCameraPos, t));
    cam->transform().SetEulerAngles(Blend(_winCameraRotateAngle, _endCameraRotateAngle, t));
}

// Puts the player exactly on the end position, whatever fraction the last glide frame reached. The
// camera needs just its angle here, since ScoreRun sets its position from the player's.
void Player::SetScorePos() {
    transform().SetPosition(_endPos);
    if (engine::Object* cam = camera.get()) cam->transform().SetEulerAngles(_endCameraRotateAngle);
    Play(kScoreRunSound);
}

void Player::ScoreRun(float dt) {
    _scoreTimer += dt;
    if (_scoreTimer > _scoreTotalTime) {
        // Once: the state leaves Win here.
        FinishScoreRun();
        return;
    }
    // Counts whole intervals since the start: at 0.6 seconds with an interval of 0.25 the pulse is
    // 2. The index starts at 0, so the first vibration comes after one interval, and a long frame
    // that skips several gives a single one.
    const int pulse = static_cast<int>(std::floor(_scoreTimer / vibratInterval));
    if (pulse > vibratIndex) {
        vibratIndex = pulse;
        Vibrator::Instance()->Vibrate(kVibrateMillis);
    }
    // A total of 0 can get this far when no time has passed yet; the division is avoided and the
    // player stands at the end.
    const float t = _scoreTotalTime > 0.0f ? _scoreTimer / _scoreTotalTime : 1.0f;
    const glm::vec3 position = Blend(_endPos, _scoreEndPos, t);
    transform().SetPosition(position);
    if (engine::Object* cam = camera.get()) cam->transform().SetPosition(position + _endCameraOffset);
    // Coin money drops pieces behind the player; paper money goes on below, with a scrolling tail
    // and a shrinking stack.
    if (_winTail == -1) {
        _coinTimer += dt;
        if (_coinTimer >= _coinTime) {
            // Starting from 0 again drops the excess time, so a slow frame yields one coin and not
            // a burst.
            _coinTimer = 0.0f;
            DropCoin();
        }
        return;
    }
    if (engine::MeshRenderer* tail = _tailRenders[_winTail].get()) {
        // The main texture always exists, so the offset always takes.
        (void)tail->material().SetTextureOffset(engine::Material::kMainTexture, {_scoreTimer * kTailScroll, 0.0f});
    }
    // Models from 5 up are paper stacks. The end scale is (1, 0, 0), so the stack keeps its width
    // while its height and depth go to nothing as the marker nears.
    if (engine::Object* stack = ModelObject(_curModel); stack && _curModel >= 5) {
        stack->transform().SetLocalScale(Blend(_winScale, _endScale, t));
    }
}

void Player::FinishScoreRun() {
    if (engine::Object* stack = ModelObject(_curModel); stack && _curModel >= 5) {
        stack->transform().SetLocalScale(glm::vec3(0.0f));
    }
    if (Game* game = Game::Instance()) game->GameOver();
    PlayEffect(kEnd);
    MonoTimer::Start(
        winUIShowTime, nullptr, [this] { ShowWinUI(); }, &gameObject());
}

void Player::ShowWinUI() {
    UIRoot* root = UIRoot::Instance();
    WinUI* win = root ? root->LoadUI<WinUI>(UIRoot::PanelPath<WinUI>()) : nullptr;
    if (!win) return;
    // The score is read when the delay is over, so a marker touched during it still counts. Init
    // comes before Show so that the screen has its score when it appears.
    win->Init(_finalScore);
    win->Show();
}

void Player::DropCoin() {
    const std::string piece = CoinPieceFor(price, Game::CurrentMoneyScale());
    engine::Resources* resources = engine::Current<engine::Resources>();
    const engine::PrefabRef prefab = piece.empty() || !resources ? nullptr : resources->LoadPrefab(piece);
    if (!prefab) return;
    // The piece is parented to the level and not to the player, so it stays where it fell while
    // the player moves on.
    SpawnAt(*prefab, LevelObject(), transform().position() + kCoinDropOffset, kStraight);
}

// The parent for things that stay behind on the road: the game's object, or the player's own
// parent when there is no game.
engine::Object* Player::LevelObject() const {
    Game* game = Game::Instance();
    return game ? &game->gameObject() : gameObject().parent();
}

void Player::OnTriggerEnter(engine::Component& otherCollider) {
    engine::Object& other = otherCollider.gameObject();
    // Outside the run a contact can only be a score marker, so walls and pickups no longer change
    // the money once the end line is passed.
    if (StateOf(Game::Instance()) != State::Runing) {
        CountScoreMarker(other);
        return;
    }
    if (Wall* wall = other.GetComponent<Wall>()) {
        PassWall(*wall);
        return;
    }
    if (other.GetComponent<End>()) {
        EnterEndLine();
        return;
    }
    engine::Object* holder = other.parent() ? other.parent()->parent() : nullptr;
    if (Money* money = holder ? holder->GetComponent<Money>() : nullptr) TakeMoney(*money);
}

void Player::PassWall(Wall& wall) {
    // The exact middle, x = 0, counts as right. The same answer picks the calculation and the half
    // that vanishes, so the two cannot differ.
    const bool right = transform().position().x >= 0.0f;
    price =
        right ? Wall::Apply(price, wall.rightOpt, wall.rightValue) : Wall::Apply(price, wall.leftOpt, wall.leftValue);
    wall.Vanish(right ? Wall::kRight : Wall::kLeft);
    Play(kGateSound);
    AfterMoneyChange();
}

void Player::TakeMoney(Money& money) {
    price = Wall::Apply(price, Wall::WallOpt::Plus, money.Price());
    money.Vanish();
    Play(kPickupSound);
    AfterMoneyChange();
}

void Player::AfterMoneyChange() {
    // The flags ask for a counted label and mark the change as coming from play. The price has to
    // be set before this call, which reads it.
    OnMoneyChange(true, false);
    Vibrator::Instance()->Vibrate(kVibrateMillis);
}

void Player::EnterEndLine() {
    Game* game = Game::Instance();
    // The game needs no null check: this is reached in state Runing, which StateOf reports only
    // when a game exists.
    game->GameWin();
    _winTimer = 0.0f;
    // The glide blends from this position and the camera pose below, so they are taken before
    // anything moves.
    _winPos = transform().position();
    if (engine::Object* cam = camera.get()) {
        _winCameraPos = cam->transform().position();
        _winCameraRotateAngle = cam->transform().eulerAngles();
    }
    transform().SetRotation(kStraight);

    const std::string name = ScoreMarkerName(price, game->maxScoreMoney);
    const engine::Object* end = game->EndObject.get();
    const engine::Object* marker = end ? end->Find(name) : nullptr;
    if (marker) {
        _scoreEndPos = {0.0f, 0.0f, marker->transform().position().z};
        // The run's length sets its time: from z 98 to a marker at z 198 at speed 10 takes 10
        // seconds.
        _scoreTotalTime = (_scoreEndPos.z - _endPos.z) / winSpeed;
    } else {
        engine::Log::Error("Player: the end area " + (end ? end->path() : std::string("(none)")) +
                           " has no score marker \"" + name + "\"; the score run is skipped");
        // With start and end equal and a time of 0, ScoreRun finishes in its first frame that has
        // time in it, so the level still reaches its end.
        _scoreEndPos = _endPos;
        _scoreTotalTime = 0.0f;
    }
    _winScale = glm::vec3(1.0f);
    _endScale = {1.0f, 0.0f, 0.0f};

    _winTail = TailFor(price, Game::CurrentMoneyScale());
    for (const auto& tail : _tails) SetActive(tail, false);
    if (_winTail != -1) {
        // A copy of the handle goes into the timer, which then needs neither the array nor
        // _winTail when it fires.
        engine::Handle<engine::Object> shown = _tails[_winTail];
        MonoTimer::Start(
            kTailDelaySeconds, nullptr, [shown] { SetActive(shown, true); }, &gameObject());
    }
    if (engine::TextMesh3D* text = textMoney.get()) text->gameObject().SetActive(false);
}

// Markers are recognised by their name being a number; other objects are ignored. Keeping the
// largest makes the order of contacts unimportant: touching "25" and then "20" leaves 25.
void Player::CountScoreMarker(engine::Object& other) {
    const std::optional<int> number = WholeNumber(other.name());
    if (!number) return;
    _finalScore = std::max(_finalScore, *number);
    const Game* game = Game::Instance();
    auto* renderer = other.GetComponent<engine::MeshRenderer>();
    if (renderer && game && game->ScoreReachMaterial) renderer->SetSharedMaterial(game->ScoreReachMaterial);
}

// Reads the number back from the label, so "$120" gives 120. In the middle of a count this is the
// number on screen, not the price; a missing label or other text gives 0.
int Player::ShownAmount() const {
    const engine::TextMesh3D* text = textMoney.get();
    if (!text) return 0;
    std::string_view shown = text->text;
    if (!shown.empty() && shown.front() == '$') shown.remove_prefix(1);
    return WholeNumber(shown).value_or(0);
}

void Player::OnMoneyChange(bool gradient, bool fromEditor) {
    // Taken before anything else changes, as the count has to start from what the player last saw.
    const int shown = ShownAmount();
    // The label stops at 0, while price keeps its negative value for the loss check below.
    const int amount = std::max(0, price);
    // The base takes fromEditor first; the false tells it to leave the text alone, because the
    // label is written here.
    IMoney::OnMoneyChange(fromEditor, false);
    if (gradient) {
        ShowLabel(shown);
        CountLabel(shown, amount);
    } else {
        // A count still running would overwrite the final amount in its next step.
        if (MonoTimer* running = _countTimer.get()) running->Destroy();
        ShowLabel(amount);
    }
    if (engine::Animator* animator = _scaleAnimator.get()) animator->SetTrigger("scale");
    if (engine::Object* tail = _tailObject.get(); tail && _paperRootGo) {
        tail->transform().SetLocalScale(_paperRootGo->transform().localScale());
    }
    // The state check keeps setup changes, and changes after the run has ended, from losing the
    // level.
    if (Game* game = Game::Instance(); game && price <= 0 && game->GameState() == State::Runing) {
        game->GameLose();
        Play(kLoseSound);
    }
    PlayEffect(modelStatus);
    // Cleared after use, so a later change that keeps the same model does not play the effect
    // again.
    modelStatus = kNoEffect;
}

void Player::CountLabel(int from, int to) {
    // One count at a time: a newer change counts on from the number shown.
    if (MonoTimer* running = _countTimer.get()) running->Destroy();
    MonoTimer* timer = MonoTimer::Start(
        kCountSeconds,
        [this, from, to](float left) {
            // The timer's value is the share of time left, so 1 - left is the progress: from 100
            // to 150 with half the time left shows 125. Rounding down can stop short of the
            // target, so the closing callback writes the exact amount.
            ShowLabel(
                static_cast<int>(std::floor(Blend(static_cast<float>(from), static_cast<float>(to), 1.0f - left))));
        },
        [this, to] { ShowLabel(to); }, &gameObject());
    _countTimer = timer ? timer->handleAs<MonoTimer>() : engine::Handle<MonoTimer>();
}

// Reuses one object by switching it on and off again, and makes no copy.
void Player::ShowFor(const engine::Handle<engine::Object>& effect) {
    if (!effect) return;
    SetActive(effect, true);
    MonoTimer::Start(
        kEffectSeconds, nullptr, [effect] { SetActive(effect, false); }, &gameObject());
}

void Player::PlayEffect(int kind) {
    switch (kind) {
        case kGrown: ShowFor(_levelupEffect); break;
        case kShrunkSmall:
        case kShrunkLarge: {
            // The shrink effects are copied into the level at the player's position, so they stay
            // where the money was lost; the growth effect belongs to the player and travels along.
            const engine::Object* source = (kind == kShrunkSmall ? _levelDownEffect1 : _levelDownEffect2).get();
            engine::Object* copy =
                source ? SpawnAt(*source, LevelObject(), transform().position(), kStraight) : nullptr;
            if (!copy) break;
            // The source may be switched off, so the copy is switched on explicitly. It is used
            // once and destroyed by the timer, through a handle in case the level takes it away
            // first.
            copy->SetActive(true);
            engine::Handle<engine::Object> made = copy->handle();
            MonoTimer::Start(
                kEffectSeconds, nullptr,
                [made] {
                    if (engine::Object* o = made.get()) o->scene().Destroy(o);
                },
                &gameObject());
            break;
        }
        case kEnd: ShowFor(_endEffect); break;
        default: break;
    }
}
