#pragma once
#include <any>
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "frame/MonoTimer.h"
#include "runner/IMoney.h"
#include "runner/MoneyScale.h"
#include "runner/Wall.h"

// The hippo that carries the money down the road. It runs forward by itself and turns up to 45
// degrees by the finger offset the input surface sends over the event bus; walls and pickups change
// its money, money at or below 0 loses the level, the end line starts the glide into the end area and
// the score run, whose last marker reached is the level's gold.
class Player : public IMoney {
public:
    ENGINE_COMPONENT(Player)

    static constexpr float kMaxTurnDegrees = 90.0f;  // per unit of finger offset: +-0.5 gives +-45
    static constexpr float kEase = 0.1f;  // blend toward the target per frame
    static constexpr float kLabelBase = 1.75f;
    static constexpr int64_t kVibrateMillis = 100;
    static constexpr int kScoreMarkers = 60;
    static constexpr float kEffectSeconds = 1.0f;
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kTailDelaySeconds = 1.0f;
    // Played through the Sound service: a pickup taken, a gate passed, the level lost, the score run.
    static constexpr const char* kPickupSound = "Sounds/Runner/Pickup";
    static constexpr const char* kGateSound = "Sounds/Runner/Gate";
    static constexpr const char* kLoseSound = "Sounds/Runner/Lose";
    static constexpr const char* kScoreRunSound = "Sounds/Runner/ScoreRun";

    engine::Handle<engine::Object> camera;
    float speed = 5.0f;
    float winSpeed = 10.0f;
    glm::vec3 cameraMinPos{0.0f, 8.0f, -10.0f};
    glm::vec3 cameraMaxPos{0.0f, 14.0f, -16.0f};
    float cameraMinRotate = 25.0f;
    float cameraMaxRotate = 30.0f;
    float edge = 5.93f;
    float winUIShowTime = 1.0f;
    float endMoveTime = 1.5f;
    float endCameraIdleTime = 0.75f;
    float vibratInterval = 0.25f;
    int vibratIndex = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(
            IMoney::Fields(), Field("camera", &Player::camera).Optional(), Field("speed", &Player::speed),
            Field("winSpeed", &Player::winSpeed), Field("cameraMinPos", &Player::cameraMinPos),
            Field("cameraMaxPos", &Player::cameraMaxPos), Field("cameraMinRotate", &Player::cameraMinRotate),
            Field("cameraMaxRotate", &Player::cameraMaxRotate), Field("edge", &Player::edge),
            Field("winUIShowTime", &Player::winUIShowTime), Field("endMoveTime", &Player::endMoveTime),
            Field("endCameraIdleTime", &Player::endCameraIdleTime), Field("vibratInterval", &Player::vibratInterval));
    }

    void SetCamera(engine::Object* tran);
    // The level became Win: the player stands at the start of the score run.
    void SetScorePos();
    // Applies a money change: the model, the label (counted over 0.3 s with gradient), a bounce, the
    // tail's size, the loss at 0 and the effect of the model change.
    void OnMoneyChange(bool gradient, bool fromEditor) override;

    // The name of the score marker that money reaches: "5", "10", ... "300".
    static std::string ScoreMarkerName(int money, int maxScoreMoney);
    // The tail shown in the score run for money (0..3 for paper money), -1 for coin money.
    static int TailFor(int money, const MoneyScale& scale);
    // The coin piece dropped in the score run for money, empty above limit4.
    static std::string CoinPieceFor(int money, const MoneyScale& scale);

    int finalScore() const { return _finalScore; }
    bool isInputDown() const { return _isInputDown; }
    int winTail() const { return _winTail; }
    const glm::vec3& endPos() const { return _endPos; }
    const glm::vec3& scoreEndPos() const { return _scoreEndPos; }
    float scoreTotalTime() const { return _scoreTotalTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Component& otherCollider) override;

private:
    void OnInput(const std::any& payload);
    void OnInputUp(const std::any& payload);
    void CheckTuning();

    void FaceLabelToCamera();
    void Run(float dt);
    void Glide(float dt);
    void ScoreRun(float dt);
    void FinishScoreRun();
    void DropCoin();
    void ShowWinUI();

    void PassWall(Wall& wall);
    void TakeMoney(class Money& money);
    void AfterMoneyChange();
    void EnterEndLine();
    void CountScoreMarker(engine::Object& other);

    int ShownAmount() const;
    void CountLabel(int from, int to);
    void PlayEffect(int kind);
    void ShowFor(const engine::Handle<engine::Object>& effect);
    engine::Object* LevelObject() const;

    bool _isInputDown = false;
    engine::Handle<engine::Animator> _scaleAnimator;
    engine::Handle<engine::Object> _tailObject;
    std::array<engine::Handle<engine::Object>, 4> _tails;
    std::array<engine::Handle<engine::MeshRenderer>, 4> _tailRenders;
    engine::Handle<engine::Object> _levelupEffect;
    engine::Handle<engine::Object> _levelDownEffect1;
    engine::Handle<engine::Object> _levelDownEffect2;
    engine::Handle<engine::Object> _endEffect;
    engine::Handle<MonoTimer> _countTimer;

    float _winTimer = 0.0f;
    glm::vec3 _winPos{0.0f};
    glm::vec3 _winCameraPos{0.0f};
    glm::vec3 _winCameraRotateAngle{0.0f};
    glm::vec3 _endPos{0.0f};
    glm::vec3 _endCameraPos{0.0f};
    glm::vec3 _endCameraRotateAngle{0.0f};
    glm::vec3 _endCameraOffset{0.0f};
    float _scoreTimer = 0.0f;
    float _scoreTotalTime = 0.0f;
    glm::vec3 _scoreEndPos{0.0f};
    float _coinTimer = 0.0f;
    float _coinTime = 0.08f;
    int _winTail = -1;
    glm::vec3 _winScale{1.0f};
    glm::vec3 _endScale{1.0f, 0.0f, 0.0f};
    int _finalScore = 0;
};
