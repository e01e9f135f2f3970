/*
 * Wraps OpenSSL for random values, HMAC and SHA-256. All randomness comes from randomBytes, so its
 * abort on failure also covers the hex and range helpers built on it. Nothing here keeps state of
 * its own between calls.
 */
#include "Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace devserver {

std::vector<unsigned char> randomBytes(std::size_t count) {
    std::vector<unsigned char> out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        // Without a working random source no secret may be made safely: stop rather than go on.
        std::fputs("devserver: error: the random source failed\n", stderr);
        std::abort();
    }
    return out;
}

std::string hexOf(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first: byte 0xAF becomes "af".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

// The text is twice as long as the count: 16 bytes give 32 characters.
std::string randomHex(std::size_t byteCount) { return hexOf(randomBytes(byteCount)); }

long long randomBetween(long long low, long long high) {
    // The added one makes high reachable: 3 to 7 gives a span of 5.
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    if (span == 0) {
        return low;
    }
    // Rejection sampling keeps the draw uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value = 0;
    // With a span of 10 the limit is UINT64_MAX - 5, a multiple of 10. Values from there up are
    // drawn again; otherwise the remainders 0 to 5 would come up slightly more often.
    do {
        const auto bytes = randomBytes(sizeof value);
        value = 0;
        for (unsigned char b : bytes) {
            value = (value << 8) | b;
        }
    } while (value >= limit);
    return low + static_cast<long long>(value % span);
}

std::string hmacHex(const std::vector<unsigned char>& key, std::string_view message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), out, &length);
    return hexOf(std::vector<unsigned char>(out, out + length));
}

// Returns the 32 raw bytes, unlike hmacHex, which returns 64 hex characters.
std::vector<unsigned char> sha256(std::string_view message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(message.data(), message.size(), out, &length, EVP_sha256(), nullptr);
    return std::vector<unsigned char>(out, out + length);
}

}  // namespace devserver
