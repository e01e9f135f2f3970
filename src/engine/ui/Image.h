#pragma once
#include "engine/core/Picture.h"
#include "engine/json/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NamedEnumCodec.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::FillMethod> {
    static constexpr std::array<std::string_view, 3> kNames = {"Horizontal", "Vertical", "Radial360"};
    static bool Read(const nlohmann::json& in, engine::FillMethod& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::FillMethod, 3>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::FillMethod value, Writer& out) {
        NamedEnumCodec<engine::FillMethod, 3>::Write(kNames, value, out);
    }
};

}  // namespace engine::json

namespace engine {

// A picture (or, without one, a plain quad) tinted by color, showing fillAmount of itself.
class Image : public Graphic {
public:
    ENGINE_COMPONENT(Image)

    PictureRef sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts: Horizontal left (0) or right (1); Vertical bottom (0) or top (1);
    // Radial360 bottom (0), right (1), top (2) or left (3).
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Limited to 0..1; not-a-number reads as 0.
    void SetFillAmount(float amount);

    static constexpr auto Fields() {
        return json::Fields(
            Graphic::Fields(), json::Field("sprite", &Image::sprite), json::Field("fillMethod", &Image::fillMethod),
            json::Field("fillAmount", &Image::fillAmount_), json::Field("fillOrigin", &Image::fillOrigin),
            json::Field("fillClockwise", &Image::fillClockwise));
    }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
