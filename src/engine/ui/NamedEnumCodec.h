/*
 * Converts between an enumeration and JSON through a table of names, where a name's position is
 * the enum's value. Read tries a name, then an integer index, then null, and reports other input
 * through ctx. It writes out only on a match, so a failed read leaves the old value in place.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Codec.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Writer.h"

namespace engine {

// Reads an enumeration from its name ("MiddleCenter") or, in content written by number, its index;
// writes the name. Names lists every value in order from 0.
template <class E, size_t N>
struct NamedEnumCodec {
    [[nodiscard]] static bool Read(const std::array<std::string_view, N>& names, const nlohmann::json& in, E& out,
                                   json::ReadContext& ctx) {
        if (in.is_string()) {
            const std::string& text = in.get_ref<const std::string&>();
            for (size_t i = 0; i < N; ++i) {
                if (names[i] == text) {
                    out = static_cast<E>(i);
                    return true;
                }
            }
            return ctx.Fail("unknown value \"" + text + "\"");
        }
        if (in.is_number_integer() || in.is_number_unsigned()) {
            const auto value = in.get<long long>();
            // Also catches an unsigned number too large for long long, which converts to a
            // negative one.
            if (value < 0 || value >= static_cast<long long>(N)) return ctx.Fail("value out of range");
            out = static_cast<E>(value);
            return true;
        }
        if (in.is_null() && !ctx.Strict()) return true;
        return ctx.Fail("expected a name");
    }
    static void Write(const std::array<std::string_view, N>& names, E value, json::Writer& out) {
        const auto index = static_cast<size_t>(value);
        if (index < N) {
            out.String(names[index]);
        } else {
            // A value without a name becomes null, which Read accepts outside strict reading,
            // keeping the value out already has.
            out.Null();
        }
    }
};

}  // namespace engine
