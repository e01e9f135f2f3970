/*
 * Appends JSON text to one output string as the calls arrive, with no tree in between. Each value
 * method goes through BeforeValue, which places the comma, and strings and keys pass through
 * AppendQuoted. The stack first_ has one entry per open container, true until something is written
 * in it, so every Begin needs its matching End. Inside an object, Key must come before each value.
 */
#include "engine/json/Writer.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace engine::json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

[[nodiscard]] bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty. The lead byte sets the length
    // and the range of the second byte: ED A0 80 fails because A0 is above 9F.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

void AppendControl(std::string& out, char c) {
    switch (c) {
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c)); break;
    }
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20) {
                AppendControl(out, c);
            } else {
                out += c;
            }
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            // Skips one byte only, so valid text after a broken sequence survives: E2 followed by
            // an opening parenthesis gives one replacement and then the parenthesis.
            out += kReplacement;
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

void Writer::BeforeValue() {
    // Key has already placed the comma, so the value right after it adds none. At the top level
    // there is no container and no comma either.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
}

void Writer::Null() {
    BeforeValue();
    out_ += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void Writer::Unsigned(std::uint64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void Writer::Number(float value) {
    // Checked before BeforeValue, since Null calls it too and a second call could add a second
    // comma.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    // Formatting as float gives the shortest text that reads back as the same float: 0.1f is
    // written 0.1, not with the digits of its double value.
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void Writer::Number(double value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void Writer::String(std::string_view text) {
    BeforeValue();
    AppendQuoted(out_, text);
}

void Writer::Raw(std::string_view json) {
    // Goes in unescaped, so the caller must pass one complete JSON value.
    BeforeValue();
    out_ += json;
}

void Writer::BeginObject() {
    BeforeValue();
    // BeforeValue has to run before the push, while the top entry still belongs to the parent.
    out_ += '{';
    first_.push_back(true);
}

void Writer::Key(std::string_view name) {
    // Reads the top entry, so an object must be open.
    if (!first_.back()) out_ += ',';
    first_.back() = false;
    AppendQuoted(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void Writer::EndObject() {
    // The parent's entry needs no update, because BeginObject marked it when this object started.
    first_.pop_back();
    out_ += '}';
}

void Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void Writer::EndArray() {
    first_.pop_back();
    out_ += ']';
}

}  // namespace engine::json
