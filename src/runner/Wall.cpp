/*
 * Works out what passing a gate does to the player's money and clears away the half that was
 * passed. Awake looks up the children and the collider and keeps them as handles; Vanish later
 * uses them to stop further contact, hide the half's panels and glyphs, and start an effect. Apply
 * and Digits are plain calculations without state. A missing child is logged once in Awake, and
 * the later steps skip its empty handle.
 */
#include "runner/Wall.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

std::string_view ToString(Wall::WallOpt opt) {
    switch (opt) {
        case Wall::WallOpt::Plus: return "Plus";
        case Wall::WallOpt::Minus: return "Minus";
        case Wall::WallOpt::Multiply: return "Multiply";
        case Wall::WallOpt::Divide: return "Divide";
    }
    return "?";
}

namespace {

bool IsRed(Wall::WallOpt opt) { return opt == Wall::WallOpt::Minus || opt == Wall::WallOpt::Divide; }

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->SetActive(active);
}

engine::Handle<engine::Object> Child(engine::Object& self, const char* name) {
    engine::Object* child = self.Find(name);
    if (!child) engine::Log::Error("Wall on " + self.path() + ": no child " + name);
    return child ? child->handle() : engine::Handle<engine::Object>();
}

}  // namespace

// The result also fixes how many glyph children belong to the left half, so it has to agree with
// the glyphs placed under "Root".
int Wall::Digits(int value) {
    if (value <= 9) return 1;
    if (value >= 100) return 3;
    return 2;
}

int Wall::Apply(int price, WallOpt opt, int value) {
    // The sum is done in 64 bits and clamped at the end, so a large Multiply stops at the int
    // limit instead of overflowing.
    int64_t result = price;
    switch (opt) {
        case WallOpt::Plus: result = int64_t{price} + value; break;
        case WallOpt::Minus: result = int64_t{price} - value; break;
        case WallOpt::Multiply: result = int64_t{price} * value; break;
        case WallOpt::Divide:
            if (value == 0) return price;
            // Dividing as double keeps the fraction for ceil to round up: 7 / 2 is 3.5 and gives
            // 4, where an int division would already have dropped it to 3.
            result = static_cast<int64_t>(std::ceil(static_cast<double>(price) / value));
            break;
    }
    if (result > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (result < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(result);
}

void Wall::Awake() {
    engine::Object& self = gameObject();
    _root = Child(self, "Root");
    if (auto* collider = self.GetComponent<engine::BoxCollider>()) {
        _collider = collider->handleAs<engine::BoxCollider>();
    } else {
        engine::Log::Error("Wall on " + self.path() + ": no BoxCollider");
    }
    _effectRed = Child(self, "fx_menlv");
    _effectGreen = Child(self, "fx_menhong");
    for (const auto& [name, opt, value] :
         {std::tuple{"leftValue", leftOpt, leftValue}, std::tuple{"rightValue", rightOpt, rightValue}}) {
        // This check only logs; the value is kept and the gate goes on working with it.
        if (value <= 0) {
            engine::Log::Error("Wall on " + self.path() + ": " + name + " (" + std::to_string(value) + ") of a " +
                               std::string(ToString(opt)) + " gate must be above 0" +
                               (opt == WallOpt::Divide ? "; passing it leaves the money as it is" : ""));
        }
    }
}

// The glyphs of both halves are children of one object, left half first. With leftValue 25 the
// left half is children 0 to 2 and the right half runs from 3 to the last child.
std::pair<int, int> Wall::GetNumberIndex(bool left) const {
    const int leftLast = Digits(leftValue);  // the sign is child 0
    if (left) return {0, leftLast};
    const engine::Object* root = _root.get();
    // Without a root the last index is -1, below the first, so a loop over the range does nothing.
    const int last = root ? static_cast<int>(root->childCount()) - 1 : -1;
    return {leftLast + 1, last};
}

void Wall::HideNumber(bool left) {
    engine::Object* root = _root.get();
    if (!root) return;
    const auto [from, to] = GetNumberIndex(left);
    for (int i = from; i <= to; ++i) {
        if (engine::Object* glyph = root->child(static_cast<size_t>(i))) glyph->SetActive(false);
    }
}

void Wall::Vanish(int index) {
    // The collider handle belongs to the wall as a whole, so passing one half switches off contact
    // for the other too.
    if (engine::BoxCollider* collider = _collider.get()) collider->SetEnabled(false);
    // An index other than kRight is treated as the left half.
    const bool right = index == kRight;
    engine::Object* effect = nullptr;
    if (right) {
        SetActive(rightBlue, false);
        SetActive(rightRed, false);
        HideNumber(false);
        effect = (IsRed(rightOpt) ? _effectRed : _effectGreen).get();
        // The two effect objects serve both halves, so the chosen one is moved to the passed half
        // before it is switched on below.
        if (effect) effect->transform().SetLocalPosition({kRightEffectX, 0.0f, 0.0f});
    } else {
        SetActive(leftRed, false);
        SetActive(leftBlue, false);
        HideNumber(true);
        effect = (IsRed(leftOpt) ? _effectRed : _effectGreen).get();
        if (effect) effect->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (effect) effect->SetActive(true);
}
