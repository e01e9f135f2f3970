#pragma once
// Standard Base64 (with padding) over OpenSSL's block coder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

std::string base64Encode(const std::vector<unsigned char>& bytes);
// None when the text is not canonical padded Base64.
std::optional<std::vector<unsigned char>> base64Decode(std::string_view text);

}  // namespace devserver
