/*
 * Builds the reply envelope that handlers return and reads their request input. Successes and
 * refusals carry the same four members in the same order, as Json keeps insertion order.
 */
#include "Api.h"

#include "Codes.h"
#include "TextParam.h"

#include <charconv>

namespace devserver {

std::optional<std::string> Context::param(const std::string& name, std::size_t maxLength) const {
    return textParam(request.params, name, maxLength);
}

Reply Reply::ok(Json data) {
    Json body;
    body["code"] = codes::kSuccess;
    body["data"] = std::move(data);
    body["msg"] = "success";
    body["success"] = true;
    return {std::move(body)};
}

Reply Reply::refuse(const char* code, const std::string& msg, Json data) {
    Json body;
    body["code"] = code;
    body["data"] = std::move(data);
    body["msg"] = msg;
    body["success"] = false;
    return {std::move(body)};
}

Reply Reply::missing(const std::string& name) {
    return refuse(codes::kBadParameter, "Missing or invalid parameter \"" + name + "\"");
}

std::optional<std::int64_t> parseInteger(const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    // INT64_MAX has 19 digits and fits; INT64_MIN needs 20 characters and is refused.
    if (text.empty() || text.size() > 19 || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        return std::nullopt;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The read must end exactly at the end of the text, so "12x" is refused although from_chars
    // finds 12 in it. Overflow shows up in ec.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace devserver
