#pragma once
// The decrypted registration payload {"countryCode":"US","timezone":"+08:00"}.
#include <optional>
#include <string>

namespace devserver {

struct RegistrationPayload {
    std::string countryCode;  // empty or up to 3 letters/digits
    std::string timezone;  // sign, two-digit hours (up to 14), colon, two-digit minutes

    static std::optional<RegistrationPayload> parse(const std::string& text);
};

}  // namespace devserver
