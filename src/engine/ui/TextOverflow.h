#pragma once
#include "engine/ui/NamedEnumCodec.h"

namespace engine {

// What a line wider than its rectangle does: Wrap breaks it at spaces, Overflow runs past the edge.
enum class HorizontalOverflow { Wrap, Overflow };
// What lines below the rectangle's bottom do: Overflow shows them anyway, Truncate leaves them out,
// Ellipsis leaves them out and ends the last line shown in "…". Ellipsis also cuts any line shown
// that is wider than the rectangle (a label that does not wrap, or a word longer than a line) to
// end in "…". Truncate and Ellipsis always show the first line.
enum class VerticalOverflow { Overflow, Truncate, Ellipsis };

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::HorizontalOverflow> {
    static constexpr std::array<std::string_view, 2> kNames = {"Wrap", "Overflow"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::HorizontalOverflow& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::HorizontalOverflow, 2>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::HorizontalOverflow value, Writer& out) {
        NamedEnumCodec<engine::HorizontalOverflow, 2>::Write(kNames, value, out);
    }
};

template <>
struct Codec<engine::VerticalOverflow> {
    static constexpr std::array<std::string_view, 3> kNames = {"Overflow", "Truncate", "Ellipsis"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::VerticalOverflow& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::VerticalOverflow, 3>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::VerticalOverflow value, Writer& out) {
        NamedEnumCodec<engine::VerticalOverflow, 3>::Write(kNames, value, out);
    }
};

}  // namespace engine::json
