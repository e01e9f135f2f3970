/*
 * Shows an amount of money as one of eight models plus a label. BindObject finds the parts by
 * name; OnMoneyChange derives model, coin step and size from the level's money scale and switches
 * only the parts that differ from the last call. _curModel and _curCoin carry the previous choice
 * between calls, so they must agree with the objects that are active. Missing parts are logged at
 * binding and skipped afterwards.
 */
#include "runner/IMoney.h"

#include <string>
#include <tuple>

#include "runner/Blend.h"
#include "runner/Game.h"

namespace {

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

void SetScale(const engine::Handle<engine::Object>& object, float size) {
    if (engine::Object* o = object.get()) o->transform().SetLocalScale(glm::vec3(size));
}

engine::Handle<engine::Object> ChildNamed(engine::Object* parent, const std::string& name,
                                          const engine::Object& owner) {
    // When the parent itself was not found, each child looked up under it logs an error too, with
    // its bare name.
    engine::Object* child = parent ? parent->Find(name) : nullptr;
    if (!child) {
        engine::Log::Error("IMoney on " + owner.path() + ": no " + (parent ? parent->name() + "/" : "") + name);
        return {};
    }
    return child->handle();
}

}  // namespace

void IMoney::BindObject() {
    engine::Object& self = gameObject();
    _modelRoot = ChildNamed(&self, "MoneyModel", self);
    _paperRootGo = ChildNamed(_modelRoot.get(), "Paper", self);
    _coinRoot = ChildNamed(_modelRoot.get(), "Coin", self);
    // Slot 0 holds "Money5" among the papers and "Money1" among the coins, so a model number
    // becomes a slot by subtracting 5 or 1.
    for (int i = 0; i < 4; ++i) {
        _paperGos[i] = ChildNamed(_paperRootGo.get(), "Money" + std::to_string(i + 5), self);
        _coins[i] = ChildNamed(_coinRoot.get(), "Money" + std::to_string(i + 1), self);
    }
    engine::Object* label = self.Find("Text");
    engine::TextMesh3D* text = label ? label->GetComponent<engine::TextMesh3D>() : nullptr;
    if (!text) engine::Log::Error("IMoney on " + self.path() + ": no Text with a TextMesh3D");
    textMoney = text ? text->handleAs<engine::TextMesh3D>() : engine::Handle<engine::TextMesh3D>();
}

engine::Object* IMoney::ModelObject(int model) const {
    if (model >= 5 && model <= 8) return _paperGos[model - 5].get();
    if (model >= 1 && model <= 4) return _coins[model - 1].get();
    return nullptr;
}

void IMoney::SetPrice(int value, bool fromEditor) {
    price = value;
    OnMoneyChange(fromEditor, true);
}

std::pair<int, int> IMoney::GetModelCoin(int value) const { return Game::CurrentMoneyScale().ModelCoin(price, value); }

void IMoney::ShowLabel(int amount) {
    if (engine::TextMesh3D* text = textMoney.get()) text->text = "$" + std::to_string(amount);
}

void IMoney::OnMoneyChange(bool fromEditor, bool updateText) {
    // Binding first lets the steps below find their parts even if Awake has not run.
    if (fromEditor) BindObject();
    if (updateText) ShowLabel(price);
    const int oldModel = _curModel;
    const int oldCoin = _curCoin;
    const MoneyScale scale = Game::CurrentMoneyScale();
    std::tie(_curModel, _curCoin) = scale.ModelCoin(price, price);
    if (_curModel == oldModel) {
        modelStatus = 0;
    } else if (_curModel > oldModel) {
        modelStatus = 1;
    } else {
        modelStatus = price >= scale.limit4 ? 3 : 2;
    }
    _modelScale = scale.SizeFraction(price);
    _modelSize = scale.Size(_modelScale);
    // Lifted by half the size, so a model of size 2 sits at height 1 and the lift grows with it.
    if (engine::Object* root = _modelRoot.get()) root->transform().SetLocalPosition({0.0f, _modelSize * 0.5f, 0.0f});
    engine::Object* label = textMoney ? &textMoney->gameObject() : nullptr;

    // Taken from the old model, as _curModel already holds the new one; 5 and above are paper.
    const bool wasPaper = oldModel >= 5;
    if (_curModel >= 5) {
        // The label rises with the stack: 1.75 at fraction 0, 3.75 at 0.5 and 5.75 at 1.
        if (label) label->transform().SetLocalPosition({0.0f, Blend(1.75f, 5.75f, _modelScale), 0.0f});
        SetScale(_paperRootGo, _modelSize);
        // Returns only after the scaling, because a stack also grows while its model stays the
        // same.
        if (_curModel == oldModel) return;
        // From 6 to 7 only the stacks are swapped under an active root; from 4 to 5 the paper root
        // comes on and coin pile 4 goes off.
        if (wasPaper) {
            SetActive(_paperGos[oldModel - 5], false);
        } else {
            SetActive(_paperRootGo, true);
            SetActive(_coins[oldModel - 1], false);
        }
        SetActive(_paperGos[_curModel - 5], true);
    } else {
        if (label) label->transform().SetLocalPosition({0.0f, 1.75f, 0.0f});
        // A coin pile is rescaled only when the model or the coin step changes, not at every
        // change of price.
        if (_curModel == oldModel && _curCoin == oldCoin) return;
        if (wasPaper) {
            SetActive(_paperRootGo, false);
            // The stack is turned off along with its root; otherwise a later return to paper with
            // another model would show two stacks.
            SetActive(_paperGos[oldModel - 5], false);
        } else {
            // If only the coin step changed, this is the same pile that is turned on again below,
            // so the off must come first.
            SetActive(_coins[oldModel - 1], false);
        }
        SetScale(_coinRoot, _modelSize);
        SetActive(_coins[_curModel - 1], true);
    }
}
