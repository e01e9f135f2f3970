#pragma once
// Random bytes and keyed hashes (HMAC-SHA-256) for stored secrets.
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

std::vector<unsigned char> randomBytes(std::size_t count);
std::string hexOf(const std::vector<unsigned char>& bytes);
std::string randomHex(std::size_t byteCount);
// Uniform in [low, high] (inclusive); low <= high.
long long randomBetween(long long low, long long high);
std::string hmacHex(const std::vector<unsigned char>& key, std::string_view message);
std::vector<unsigned char> sha256(std::string_view message);

}  // namespace devserver
