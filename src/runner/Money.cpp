/*
 * Keeps a pickup's label placed, sized and turned to the main camera, and clears the pickup away
 * once it is collected. Start sets up the label and stills the model, Update does the turning, and
 * Vanish hides the visible parts at once while the object itself lives on until a timer destroys
 * it.
 */
#include "runner/Money.h"

#include "engine/content/Resources.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "frame/MonoTimer.h"
#include "runner/Blend.h"
#include "runner/Game.h"
#include "runner/Spawn.h"

void Money::Start() {
    if (engine::TextMesh3D* text = textMoney.get()) text->anchor = engine::TextAnchor::MiddleCenter;
    OnMoneyChange(false, true);
    // Pickups do not bounce.
    if (engine::Object* root = _modelRoot.get()) {
        if (auto* animator = root->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    }
}

void Money::Update() {
    engine::TextMesh3D* text = textMoney.get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!text || !camera) return;
    const glm::quat facing = camera->transform().rotation();
    engine::Transform& label = text->transform();
    // A level holds dozens of pickups: a label still turned to this very rotation, with nothing above
    // it moved since, is left as it is.
    if (_facedAt != 0 && facing == _facing && !label.ChangedSince(_facedAt)) return;
    // The stamp is read after the turn, so the label's own rotation does not count as a change in
    // the next frame.
    label.SetRotation(facing);
    _facing = facing;
    _facedAt = label.changeStamp();
}

void Money::OnMoneyChange(bool fromEditor, bool updateText) {
    IMoney::OnMoneyChange(fromEditor, updateText);
    engine::TextMesh3D* text = textMoney.get();
    if (!text) return;
    text->transform().SetLocalPosition({0.0f, _modelSize + 0.2f, 0.0f});
    text->fontSize = static_cast<int>(Blend(5.0f, 30.0f, _modelScale));
}

void Money::Vanish() {
    if (engine::Object* root = _modelRoot.get()) root->SetActive(false);
    if (engine::TextMesh3D* text = textMoney.get()) text->gameObject().SetActive(false);
    const Game* game = Game::Instance();
    // The limit itself still counts as small: with limit4 at 1999, a price of 1999 plays the first
    // effect and 2000 the second.
    const bool small = price <= Game::CurrentMoneyScale().limit4;
    const engine::PrefabRef effect = game ? (small ? game->MoneyEffect1() : game->MoneyEffect2()) : nullptr;
    if (effect) {
        const float height = small ? kSmallEffectHeight : kLargeEffectHeight;
        SpawnAt(*effect, &gameObject(), transform().position() + glm::vec3(0.0f, height, 0.0f),
                engine::Transform::FromEulerDegrees({-90.0f, 0.0f, 0.0f}));
    }
    // The timer holds a handle, not a pointer, because the pickup may be gone before the second is
    // over, for example with its level.
    engine::Handle<engine::Object> self = gameObject().handle();
    MonoTimer::Start(
        kGoneAfterSeconds, nullptr,
        [self] {
            if (engine::Object* o = self.get()) o->scene().Destroy(o);
        },
        &gameObject());
}
