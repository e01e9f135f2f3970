/*
 * Turns bytes into Base64 text and back, and draws random bytes, through OpenSSL. OpenSSL takes
 * lengths as int and works on whole blocks, so decoding checks the text and its size first and
 * trims the padding from the result afterwards.
 */
#include "engine/services/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include "engine/core/Log.h"

namespace engine {

namespace {

[[nodiscard]] bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Number of '=' at the end, or -1 when the text is not well-formed Base64.
int PaddingOf(std::string_view text) {
    // From here on a text that is not empty has at least four characters, so looking at the last
    // two is in range.
    if (text.size() % 4 != 0) return -1;
    int padding = 0;
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;
    const std::size_t dataEnd = text.size() - static_cast<std::size_t>(padding);
    for (std::size_t i = 0; i < dataEnd; ++i) {
        if (!IsBase64Char(text[i])) return -1;
    }
    return padding;
}

}  // namespace

std::string Crypto::Base64Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends: 4 bytes give 2 groups, 9 places, and 8 are kept.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string Crypto::Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    const int padding = PaddingOf(text);
    if (padding < 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (text.empty()) return Bytes{};
    // "TQ==" reserves 3 bytes, decodes to 3, and loses 2 for its padding, which leaves 1.
    Bytes out(3 * (text.size() / 4));
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts each '=' as a zero output byte.
    out.resize(static_cast<std::size_t>(written - padding));
    return out;
}

std::optional<Bytes> Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    // RAND_bytes takes an int, so a larger count gives none as well.
    if (count > static_cast<std::size_t>(INT_MAX) || RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        Log::Error("Crypto: the system random source failed");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
