#pragma once
// Strict UTF-8: what every text from outside must be before it is stored.
#include <string_view>

namespace devserver {

// True for well-formed UTF-8 only: no overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF.
bool isUtf8(std::string_view text);

}  // namespace devserver
