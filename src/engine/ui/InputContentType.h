#pragma once
#include "engine/ui/NamedEnumCodec.h"

namespace engine {

// What an input field takes and how it shows it. Password shows one mask character per code point
// and gives nothing to copy; IntegerNumber takes digits, DecimalNumber digits and one decimal separator (the field's, "." by default; at most maxDecimals after it),
// both a leading minus only where the field allows negatives; Alphanumeric takes ASCII letters and
// digits; EmailAddress the characters of an address, one '@' and no spaces.
enum class InputContentType { Standard, Password, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress };

}  // namespace engine

namespace engine::json {

template <>
struct Codec<engine::InputContentType> {
    static constexpr std::array<std::string_view, 6> kNames = {"Standard",      "Password",     "IntegerNumber",
                                                               "DecimalNumber", "Alphanumeric", "EmailAddress"};
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::InputContentType& out, ReadContext& ctx) {
        return NamedEnumCodec<engine::InputContentType, 6>::Read(kNames, in, out, ctx);
    }
    static void Write(engine::InputContentType value, Writer& out) {
        NamedEnumCodec<engine::InputContentType, 6>::Write(kNames, value, out);
    }
};

}  // namespace engine::json
