#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Field.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Writer.h"

namespace engine::json {

// How one C++ type reads from and writes to JSON. Other engine code adds its own types with a full
// specialization visible where the type is read:
//   template <> struct engine::json::Codec<glm::vec2> {
//       static bool Read(const nlohmann::json& in, glm::vec2& out, ReadContext& ctx);
//       static void Write(const glm::vec2& value, Writer& out);
//   };
// Read reports failures only through ctx.Fail; a codec of a single value leaves `out` unchanged when
// it fails (the lenient reader then keeps the old value and goes on).
template <class T>
struct Codec;

template <class T>
concept HasCodec = requires(const nlohmann::json& in, T& out, const T& value, ReadContext& ctx, Writer& writer) {
    { Codec<T>::Read(in, out, ctx) } -> std::same_as<bool>;
    Codec<T>::Write(value, writer);
};

template <>
struct Codec<bool> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, bool& out, ReadContext& ctx) {
        if (in.is_boolean()) {
            out = in.get<bool>();
            return true;
        }
        if (in.is_null() && !ctx.Strict()) return true;
        return ctx.Fail(in.is_null() ? "null for a boolean" : "expected a boolean");
    }
    static void Write(bool value, Writer& out) { out.Bool(value); }
};

namespace detail {

template <class I>
[[nodiscard]] bool ReadInteger(const nlohmann::json& in, I& out, ReadContext& ctx) {
    using Limits = std::numeric_limits<I>;
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (std::cmp_greater(value, Limits::max())) return ctx.Fail("number out of range");
        out = static_cast<I>(value);
        return true;
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (std::cmp_less(value, Limits::min()) || std::cmp_greater(value, Limits::max())) {
            return ctx.Fail("number out of range");
        }
        out = static_cast<I>(value);
        return true;
    }
    if (in.is_number_float() && !ctx.Strict()) {
        // Content written by tools may say 2.0 for 2; a real fraction is still an error.
        const double value = in.get<double>();
        if (value != std::trunc(value)) return ctx.Fail("a fraction for an integer");
        const double high = std::ldexp(1.0, Limits::digits);
        const double low = Limits::is_signed ? -high : 0.0;
        if (!(value >= low && value < high)) return ctx.Fail("number out of range");
        out = static_cast<I>(value);
        return true;
    }
    if (in.is_null() && !ctx.Strict()) return true;
    if (in.is_null()) return ctx.Fail("null for an integer");
    if (in.is_number_float()) return ctx.Fail("a fraction for an integer");
    return ctx.Fail("expected an integer");
}

// True when the value converts to a finite F (the shortest text of the largest float reads as a
// double slightly above it, and must still fit).
template <class F>
[[nodiscard]] bool FitsFloating(double value) {
    if (!std::isfinite(value)) return false;
    if constexpr (std::is_same_v<F, float>) {
        const double halfTopStep =
            std::ldexp(1.0, std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);
        return std::fabs(value) < static_cast<double>(std::numeric_limits<float>::max()) + halfTopStep;
    }
    return true;
}

template <class F>
[[nodiscard]] bool ReadFloating(const nlohmann::json& in, F& out, ReadContext& ctx) {
    if (in.is_number()) {
        const double value = in.get<double>();
        if (!FitsFloating<F>(value)) return ctx.Fail("number out of range");
        out = static_cast<F>(value);
        return true;
    }
    if (in.is_null() && !ctx.Strict()) return true;
    return ctx.Fail(in.is_null() ? "null for a number" : "expected a number");
}

template <class I>
void WriteInteger(I value, Writer& out) {
    if constexpr (std::is_signed_v<I>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else {
        out.Unsigned(static_cast<std::uint64_t>(value));
    }
}

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

}  // namespace detail

// Every integer width, range-checked; never from a boolean, and from a float token only when lenient.
template <detail::Integer T>
struct Codec<T> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, T& out, ReadContext& ctx) {
        return detail::ReadInteger(in, out, ctx);
    }
    static void Write(T value, Writer& out) { detail::WriteInteger(value, out); }
};

// Enumerations travel as their integer.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    [[nodiscard]] static bool Read(const nlohmann::json& in, T& out, ReadContext& ctx) {
        auto value = static_cast<Underlying>(out);
        if (!detail::ReadInteger(in, value, ctx)) return false;
        out = static_cast<T>(value);
        return true;
    }
    static void Write(T value, Writer& out) { detail::WriteInteger(static_cast<Underlying>(value), out); }
};

// float and double take integers too.
template <std::floating_point T>
struct Codec<T> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, T& out, ReadContext& ctx) {
        return detail::ReadFloating(in, out, ctx);
    }
    static void Write(T value, Writer& out) { out.Number(value); }
};

// A text; null reads as the empty text (use std::optional<std::string> where none must stay none).
template <>
struct Codec<std::string> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, std::string& out, ReadContext& ctx) {
        if (in.is_string()) {
            out = in.get_ref<const std::string&>();
            return true;
        }
        if (in.is_null()) {
            out.clear();
            return true;
        }
        return ctx.Fail("expected a string");
    }
    static void Write(const std::string& value, Writer& out) { out.String(value); }
};

// Null or a missing member is none; none is written as null.
template <class X>
struct Codec<std::optional<X>> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, std::optional<X>& out, ReadContext& ctx) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        // Lenient: a present value keeps what the text does not say.
        if (out.has_value() && !ctx.Strict()) return Codec<X>::Read(in, *out, ctx);
        X value{};
        if (!Codec<X>::Read(in, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
    static void Write(const std::optional<X>& value, Writer& out) {
        if (value.has_value()) {
            Codec<X>::Write(*value, out);
        } else {
            out.Null();
        }
    }
};

// A JSON array replaces the whole list; null reads as the empty list.
template <class X, class A>
struct Codec<std::vector<X, A>> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, std::vector<X, A>& out, ReadContext& ctx) {
        if (in.is_null()) {
            out.clear();
            return true;
        }
        if (!in.is_array()) return ctx.Fail("expected an array");
        std::vector<X, A> items;
        items.reserve(in.size());
        bool ok = true;
        for (std::size_t i = 0; i < in.size(); ++i) {
            ReadContext::IndexScope scope(ctx, i);
            X item{};
            if (!Codec<X>::Read(in[i], item, ctx)) {
                ok = false;
                if (ctx.Strict()) return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return ok;
    }
    static void Write(const std::vector<X, A>& value, Writer& out) {
        out.BeginArray();
        for (const auto& item : value) Codec<X>::Write(item, out);
        out.EndArray();
    }
};

// A raw JSON value, kept as it came (objects are written with sorted keys).
template <>
struct Codec<nlohmann::json> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, nlohmann::json& out, ReadContext&) {
        out = in;
        return true;
    }
    static void Write(const nlohmann::json& value, Writer& out) {
        out.Raw(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
};

namespace detail {

template <class T, class Owner, class Member>
[[nodiscard]] bool ReadMember(const nlohmann::json& in, T& out, const Field<Owner, Member>& field, ReadContext& ctx) {
    const auto it = in.find(field.name);
    if (it == in.end()) return true;
    ReadContext::MemberScope scope(ctx, field.name);
    if constexpr (!std::is_same_v<Member, std::string>) {
        // Content shares its palette and sizes as named constants; texts stay literal.
        if (!ctx.Strict() && it->is_string()) {
            const std::string& text = it->template get_ref<const std::string&>();
            if (text.size() > 1 && text[0] == '@') {
                const nlohmann::json* constant =
                    ctx.Hook() ? ctx.Hook()->Constant(std::string_view(text).substr(1)) : nullptr;
                if (constant == nullptr) return ctx.Fail("unknown constant \"" + text + "\"");
                return Codec<Member>::Read(*constant, out.*field.member, ctx);
            }
        }
    }
    return Codec<Member>::Read(*it, out.*field.member, ctx);
}

template <class T, class Owner, class Member>
void WriteMember(const T& value, const Field<Owner, Member>& field, Writer& out) {
    out.Key(field.name);
    Codec<Member>::Write(value.*field.member, out);
}

}  // namespace detail

// A record: a JSON object whose members are matched to the fields by exact name; unknown members are
// skipped, missing ones leave the field as it is; null leaves the whole record as it is.
template <HasFields T>
struct Codec<T> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, T& out, ReadContext& ctx) {
        if (in.is_null()) return true;
        if (!in.is_object()) return ctx.Fail("expected an object");
        bool ok = true;
        auto readOne = [&](const auto& field) {
            if (!ok && ctx.Strict()) return;
            if (!detail::ReadMember(in, out, field, ctx)) ok = false;
        };
        std::apply([&](const auto&... field) { (readOne(field), ...); }, T::Fields().items);
        return ok;
    }
    static void Write(const T& value, Writer& out) {
        out.BeginObject();
        std::apply([&](const auto&... field) { (detail::WriteMember(value, field, out), ...); }, T::Fields().items);
        out.EndObject();
    }
};

}  // namespace engine::json
