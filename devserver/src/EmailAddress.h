#pragma once
// A plain check of an e-mail address: local@domain.tld, printable ASCII, no spaces.
#include <string>

namespace devserver {

bool isEmailAddress(const std::string& text);

}  // namespace devserver
