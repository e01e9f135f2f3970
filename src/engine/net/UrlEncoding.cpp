/*
 * Builds percent-encoded text for queries and form bodies; WithQuery() relies on Form(), which
 * escapes each key and value through Escape().
 */
#include "engine/net/UrlEncoding.h"

namespace engine {

namespace {

[[nodiscard]] bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char signedByte : text) {
        // Unsigned, so that bytes from 0x80 up give a shift result of 8 to 15 and not a negative
        // index. "+" is 0x2B and becomes "%2B".
        const auto byte = static_cast<unsigned char>(signedByte);
        if (IsUnreserved(byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0f]);
        }
    }
    return out;
}

std::string UrlEncoding::Form(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Even an empty pair writes "=", so out is empty only before the first pair.
        if (!out.empty()) out.push_back('&');
        out += Escape(key);
        out.push_back('=');
        out += Escape(value);
    }
    return out;
}

std::string UrlEncoding::WithQuery(std::string_view url, const HttpFields& fields) {
    std::string out(url);
    if (fields.empty()) return out;
    // The URL must not contain a query yet.
    out.push_back('?');
    out += Form(fields);
    return out;
}

}  // namespace engine
