#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Base64 (standard alphabet, with padding) and random bytes from OpenSSL.
class Crypto {
public:
    static std::string Base64Encode(std::span<const std::uint8_t> bytes);
    static std::string Base64Encode(std::string_view text);
    // Strict: length a multiple of 4, alphabet characters only, '=' only as the last one or two.
    [[nodiscard]] static std::optional<Bytes> Base64Decode(std::string_view text);
    // None only when the system random source fails.
    [[nodiscard]] static std::optional<Bytes> RandomBytes(std::size_t count);
};

}  // namespace engine
