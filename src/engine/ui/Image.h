#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Picture.h"
#include "engine/json/Field.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/NamedEnumCodec.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Simple stretches the picture over the rectangle; Sliced keeps its border at size (rounded panels,
// buttons, frames) and stretches the rest.
enum class ImageType { Simple, Sliced };

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::FillMethod> {
    static constexpr std::array<std::string_view, 3> kNames = {"Horizontal", "Vertical", "Radial360"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::FillMethod& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::FillMethod, 3>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::FillMethod value, Writer& out) {
        NamedEnumCodec<engine::FillMethod, 3>::Write(kNames, value, out);
    }
};

template <>
struct Codec<engine::ImageType> {
    static constexpr std::array<std::string_view, 2> kNames = {"Simple", "Sliced"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::ImageType& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::ImageType, 2>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::ImageType value, Writer& out) {
        NamedEnumCodec<engine::ImageType, 2>::Write(kNames, value, out);
    }
};

}  // namespace engine::json

namespace engine {

struct UiDrawItem;

// A picture (or, without one, a plain quad) tinted by color, showing fillAmount of itself.
//
// A sliced image (imageType "Sliced", with a picture) keeps border ([left, bottom, right, top] in
// picture pixels, each shown as borderScale canvas units) at its size and stretches the edges and
// the centre; fillCenter false leaves the centre out (a frame). Horizontal and vertical fills cut
// the slices to the filled part; a radial fill draws the image as simple. With preferPictureSize,
// layout groups and fitters get the picture's size (a picture pixel per canvas unit) as its
// preferred size; otherwise an image asks for nothing. freezeBehind marks a full-screen backdrop under
// modal panels: what lies behind it (the 3D view and earlier UI) may be shown as last drawn while the
// UI behind shows the same things (not where they are), so animations pause under it.
class Image : public Graphic, public LayoutSource {
public:
    ENGINE_COMPONENT(Image)

    PictureRef sprite;
    ImageType imageType = ImageType::Simple;
    glm::vec4 border{0.0f};
    float borderScale = 1.0f;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts: Horizontal left (0) or right (1); Vertical bottom (0) or top (1);
    // Radial360 bottom (0), right (1), top (2) or left (3).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preferPictureSize = false;
    bool freezeBehind = false;

    float fillAmount() const { return fillAmount_; }
    // Limited to 0..1; not-a-number reads as 0.
    void SetFillAmount(float amount);

    void AppendDrawItems(const UiDrawContext& context, UiDrawList& out) override;
    LayoutSize AskedSize(int axis, glm::vec2 size) const override;

    static constexpr auto Fields() {
        return json::Fields(
            Graphic::Fields(), json::Field("sprite", &Image::sprite), json::Field("imageType", &Image::imageType),
            json::Field("border", &Image::border), json::Field("borderScale", &Image::borderScale),
            json::Field("fillCenter", &Image::fillCenter), json::Field("fillMethod", &Image::fillMethod),
            json::Field("fillAmount", &Image::fillAmount_), json::Field("fillOrigin", &Image::fillOrigin),
            json::Field("fillClockwise", &Image::fillClockwise),
            json::Field("preferPictureSize", &Image::preferPictureSize),
            json::Field("freezeBehind", &Image::freezeBehind));
    }

private:
    void AppendSliced(const UiDrawContext& context, const UiDrawItem& base, float amount, UiDrawList& out) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
