/*
 * Judges an address by its shape alone: length, a single @ with text before it, a dotted domain,
 * and last the range of its characters.
 */
#include "EmailAddress.h"

#include <algorithm>

namespace devserver {

bool isEmailAddress(const std::string& text) {
    if (text.size() < 5 || text.size() > 254) {
        return false;
    }
    const auto at = text.find('@');
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos) {
        return false;
    }
    const std::string domain = text.substr(at + 1);
    const auto dot = domain.rfind('.');
    // At least one character must follow the last dot: "b.c" has its dot at 1 and size 3, so it
    // passes, while "b." fails.
    if (dot == std::string::npos || dot == 0 || dot + 2 > domain.size() || domain.find("..") != std::string::npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace devserver
