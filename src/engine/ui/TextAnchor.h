/*
 * Names the nine text positions and maps them to and from JSON by name.
 */
#pragma once

namespace engine {

// Where text sits in its rectangle (UI text) or relative to its object (3D text).
enum class TextAnchor {
    // The order is a rule: TextLayout takes the value modulo 3 as the column and divided by 3 as
    // the row. MiddleRight is 5, so column 2 (right) and row 1 (middle). Reordering would misplace
    // text.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine

#include "engine/ui/NamedEnumCodec.h"

namespace engine::json {

template <>
struct Codec<engine::TextAnchor> {
    // Keep these in the order of the enumerators.
    static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::TextAnchor& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::TextAnchor, 9>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::TextAnchor value, Writer& out) {
        NamedEnumCodec<engine::TextAnchor, 9>::Write(kNames, value, out);
    }
};

}  // namespace engine::json
