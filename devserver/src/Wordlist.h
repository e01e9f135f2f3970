#pragma once
// Recovery phrases: words from a fixed list, joined by single spaces.
#include <string>

namespace devserver {

std::string makeRecoveryPhrase(int wordCount = 12);

}  // namespace devserver
