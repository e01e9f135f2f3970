/*
 * Turns the payload text into a checked country code and time zone, or into nothing if any part is
 * missing, of the wrong type or out of form.
 */
#include "RegistrationPayload.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

bool validCountry(const std::string& code) {
    // An empty code passes, since all_of is true for an empty range. The unsigned char parameter
    // matters: isalnum is undefined for negative values.
    return code.size() <= 3 && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool validTimezone(const std::string& tz) {
    // The length test comes first so that the fixed indexes below stay in range.
    if (tz.size() != 6 || (tz[0] != '+' && tz[0] != '-') || tz[3] != ':') {
        return false;
    }
    for (int i : {1, 2, 4, 5}) {
        if (!std::isdigit(static_cast<unsigned char>(tz[static_cast<std::size_t>(i)]))) {
            return false;
        }
    }
    // For "+08:30" this gives 8 and 30. The limits are separate, so "+14:59" still passes.
    const int hours = (tz[1] - '0') * 10 + (tz[2] - '0');
    const int minutes = (tz[4] - '0') * 10 + (tz[5] - '0');
    return hours <= 14 && minutes < 60;
}

}  // namespace

std::optional<RegistrationPayload> RegistrationPayload::parse(const std::string& text) {
    // The false argument turns off exceptions: bad JSON comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    const auto country = json.find("countryCode");
    const auto timezone = json.find("timezone");
    if (country == json.end() || timezone == json.end() || !country->is_string() || !timezone->is_string()) {
        return std::nullopt;
    }
    RegistrationPayload payload{country->get<std::string>(), timezone->get<std::string>()};
    if (!validCountry(payload.countryCode) || !validTimezone(payload.timezone)) {
        return std::nullopt;
    }
    return payload;
}

}  // namespace devserver
