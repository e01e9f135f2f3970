#pragma once
#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/ui/TextMesh3D.h"

// A carrier of money shown as a model that grows with it: coin piles 1 to 4 for small amounts, paper
// stacks 5 to 8 for large ones, sized between the level's smallest and largest size, with a floating
// "$N" label. The player and the pickups on the road are carriers.
class IMoney : public engine::Component {
public:
    static constexpr int kModels = 8;

    int price = 0;

    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("price", &IMoney::price)); }

    int Price() const { return price; }
    // Sets the money and refreshes the model and the label.
    void SetPrice(int value, bool fromEditor);
    // The model for `price` and the coin step for value (callers pass price).
    std::pair<int, int> GetModelCoin(int value) const;

    // Finds the model's parts and the label by their names.
    virtual void BindObject();
    // Refreshes the model, and the label too with updateText.
    virtual void OnMoneyChange(bool fromEditor, bool updateText);

    // How the last change moved the model: 0 same, 1 larger, 2 smaller below limit4, 3 smaller at or
    // above it.
    int modelStatus = 0;

    int curModel() const { return _curModel; }
    int curCoin() const { return _curCoin; }
    float modelScale() const { return _modelScale; }
    engine::TextMesh3D* label() const { return textMoney.get(); }
    engine::Object* modelRoot() const { return _modelRoot.get(); }
    // The object of a model 1..8 (a coin pile or a paper stack), none when missing.
    engine::Object* ModelObject(int model) const;

protected:
    void Awake() override { BindObject(); }
    void ShowLabel(int amount);

    engine::Handle<engine::Object> _modelRoot;
    engine::Handle<engine::Object> _paperRootGo;
    std::array<engine::Handle<engine::Object>, 4> _paperGos;
    engine::Handle<engine::Object> _coinRoot;
    std::array<engine::Handle<engine::Object>, 4> _coins;
    engine::Handle<engine::TextMesh3D> textMoney;
    int _curModel = 1;
    int _curCoin = 1;
    float _modelScale = 0.0f;
    float _modelSize = 1.0f;  // the size that goes with _modelScale
};
