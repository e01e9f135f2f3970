#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Codec.h"
#include "engine/json/CodecHook.h"
#include "engine/json/Error.h"
#include "engine/json/Field.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Writer.h"

// The two readers and the writer of records (types with Fields(), see Field.h). No exception leaves
// these functions: failures come back as none / false with the first Error.
namespace engine::json {

// Parses a JSON document; on failure fills `error` (when given) with the parser's message.
[[nodiscard]] bool ParseDocument(std::string_view text, nlohmann::json& document, Error* error);

namespace detail {

void ReportException(const std::exception& exception, Error* error);

inline void CopyError(const ReadContext& ctx, Error* error) {
    if (error != nullptr) *error = ctx.FirstError();
}

}  // namespace detail

// Strict mapper for server replies: a fresh T (construction defaults), exact member names, unknown
// members skipped; any mismatch (wrong JSON type, null for a number or boolean, a fraction for an
// integer, a number out of range) or a top level that is not an object gives none.
template <HasFields T, std::same_as<nlohmann::json> Json>
[[nodiscard]] std::optional<T> ReadStrict(const Json& document, Error* error = nullptr) {
    try {
        ReadContext ctx(ReadMode::Strict);
        if (!document.is_object()) {
            (void)ctx.Fail("expected an object");
            detail::CopyError(ctx, error);
            return std::nullopt;
        }
        std::optional<T> record(std::in_place);
        if (!Codec<T>::Read(document, *record, ctx)) {
            detail::CopyError(ctx, error);
            return std::nullopt;
        }
        return record;
    } catch (const std::exception& exception) {
        detail::ReportException(exception, error);
        return std::nullopt;
    }
}

template <HasFields T>
[[nodiscard]] std::optional<T> ReadStrict(std::string_view text, Error* error = nullptr) {
    nlohmann::json document;
    if (!ParseDocument(text, document, error)) return std::nullopt;
    return ReadStrict<T>(document, error);
}

// Lenient serializer for content, settings and local saves: reads into `target`, members missing from
// the text keep their values, extras are ignored, null keeps a value. A wrong type is reported with its
// member path (the first one) and the reading goes on with the other members; false then, and the
// members read so far keep their new values. The caller adds the file name to the message.
template <class T, std::same_as<nlohmann::json> Json>
[[nodiscard]] bool ReadLenient(const Json& document, T& target, Error* error = nullptr, CodecHook* hook = nullptr) {
    try {
        ReadContext ctx(ReadMode::Lenient, hook);
        if (HasFields<T> && !document.is_object()) {
            (void)ctx.Fail("expected an object");
            detail::CopyError(ctx, error);
            return false;
        }
        if (!Codec<T>::Read(document, target, ctx)) {
            detail::CopyError(ctx, error);
            return false;
        }
        return true;
    } catch (const std::exception& exception) {
        detail::ReportException(exception, error);
        return false;
    }
}

template <class T>
[[nodiscard]] bool ReadLenient(std::string_view text, T& target, Error* error = nullptr, CodecHook* hook = nullptr) {
    nlohmann::json document;
    if (!ParseDocument(text, document, error)) return false;
    return ReadLenient(document, target, error, hook);
}

// Compact JSON: fields in declaration order, no white space, UTF-8 as is, none as null. Also the form
// in which strictly read records are written back.
template <class T>
std::string WriteLenient(const T& value, CodecHook* hook = nullptr) {
    std::string text;
    Writer writer(text, hook);
    Codec<T>::Write(value, writer);
    return text;
}

}  // namespace engine::json
