/*
 * Encodes bytes as padded Base64 and decodes such text strictly. Decoding checks the shape of the
 * text first, leaves the conversion to OpenSSL and then cuts off the bytes that stand for padding:
 * "QQ==" converts to 3 bytes, of which 1 remains.
 */
#include "Base64.h"

#include <openssl/evp.h>

namespace devserver {

std::string base64Encode(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes, so 4 bytes give 8. The closing NUL
    // that EVP_EncodeBlock writes lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::vector<unsigned char>> base64Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Only the last two positions may hold '='. The padding test below refuses a letter
            // after it, as in "QQ=A".
            if (i + 2 < text.size()) {
                return std::nullopt;
            }
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the '=' padding as output bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace devserver
