#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points; each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
