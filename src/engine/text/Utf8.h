#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points; each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// Code points to UTF-8; one outside Unicode or a surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
