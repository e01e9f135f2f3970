#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/NamedEnumCodec.h"

namespace engine {

// How a ContentSizeFitter sizes one axis: not at all, or to the element's min or preferred size.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::FitMode> {
    static constexpr std::array<std::string_view, 3> kNames = {"Unconstrained", "MinSize", "PreferredSize"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::FitMode& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::FitMode, 3>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::FitMode value, Writer& out) {
        NamedEnumCodec<engine::FitMode, 3>::Write(kNames, value, out);
    }
};

}  // namespace engine::json

namespace engine {

// Resizes its element's rect to what the element asks for (LayoutSize: from its layout group, text,
// picture or LayoutElement), the width first, then the height at that width: a list's content grows
// with its rows, a bubble with its label. Applied with layout, before hit tests and draws. Anchors
// are kept, so the size is anchored around the pivot.
class ContentSizeFitter : public Component {
public:
    ENGINE_COMPONENT(ContentSizeFitter)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the rect's size inside a parent rectangle of parentSize (the element's own units).
    void Fit(glm::vec2 parentSize) const;

    static constexpr auto Fields() {
        return json::Fields(json::Field("horizontalFit", &ContentSizeFitter::horizontalFit),
                            json::Field("verticalFit", &ContentSizeFitter::verticalFit));
    }
};

}  // namespace engine
