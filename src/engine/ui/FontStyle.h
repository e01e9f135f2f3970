/*
 * Defines the text faces and how they are read from and written to JSON by name.
 */
#pragma once
#include <cstddef>

#include "engine/ui/NamedEnumCodec.h"

namespace engine {

// The face a text is drawn in.
enum class FontStyle { Normal, Bold };
inline constexpr size_t kFontStyleCount = 2;

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::FontStyle> {
    // The names stand in enumerator order; a new face needs a name here and a higher count in both
    // NamedEnumCodec uses and kFontStyleCount.
    static constexpr std::array<std::string_view, 2> kNames = {"Normal", "Bold"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::FontStyle& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::FontStyle, 2>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::FontStyle value, Writer& out) {
        NamedEnumCodec<engine::FontStyle, 2>::Write(kNames, value, out);
    }
};

}  // namespace engine::json
