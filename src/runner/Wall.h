#pragma once
#include <utility>

#include "engine/core/Engine.h"
#include "engine/json/Field.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/NamedEnumCodec.h"

// A gate across the road with a left and a right half, each an arithmetic operation with a value. The
// player applies the half it passes; the wall then hides that half and plays its effect.
class Wall : public engine::Component {
public:
    ENGINE_COMPONENT(Wall)

    enum class WallOpt : int { Plus = 0, Minus = 1, Multiply = 2, Divide = 3 };

    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr float kRightEffectX = 6.4f;

    engine::Handle<engine::Object> leftRed;
    engine::Handle<engine::Object> leftBlue;
    engine::Handle<engine::Object> rightRed;
    engine::Handle<engine::Object> rightBlue;
    WallOpt leftOpt = WallOpt::Plus;
    WallOpt rightOpt = WallOpt::Plus;
    int leftValue = 1;  // positive; at most 999 for the number display
    int rightValue = 1;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("leftRed", &Wall::leftRed), Field("leftBlue", &Wall::leftBlue),
                                    Field("rightRed", &Wall::rightRed), Field("rightBlue", &Wall::rightBlue),
                                    Field("leftOpt", &Wall::leftOpt), Field("rightOpt", &Wall::rightOpt),
                                    Field("leftValue", &Wall::leftValue), Field("rightValue", &Wall::rightValue));
    }

    // The half `index` (kLeft or kRight) was passed.
    void Vanish(int index);
    // The first and last child of "Root" holding the glyphs of one half (sign, then digits).
    std::pair<int, int> GetNumberIndex(bool left) const;
    void HideNumber(bool left);

    // Digits shown for a value: 1 up to 9, 3 from 100, else 2.
    static int Digits(int value);
    // Money after passing a half: whole-number arithmetic, Divide taking the ceiling of the quotient.
    // Kept within the range of money; a Divide by 0 leaves the money as it is.
    static int Apply(int price, WallOpt opt, int value);

protected:
    void Awake() override;

private:
    engine::Handle<engine::Object> _root;
    engine::Handle<engine::BoxCollider> _collider;
    engine::Handle<engine::Object> _effectRed;
    engine::Handle<engine::Object> _effectGreen;
};

std::string_view ToString(Wall::WallOpt opt);

namespace engine::json {

template <>
struct Codec<Wall::WallOpt> {
    static constexpr std::array<std::string_view, 4> kNames = {"Plus", "Minus", "Multiply", "Divide"};
    static bool Read(const nlohmann::json& in, Wall::WallOpt& out, ReadContext& ctx) {
        return NamedEnumCodec<Wall::WallOpt, 4>::Read(kNames, in, out, ctx);
    }
    static void Write(Wall::WallOpt value, Writer& out) { NamedEnumCodec<Wall::WallOpt, 4>::Write(kNames, value, out); }
};

}  // namespace engine::json
