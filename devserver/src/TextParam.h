#pragma once
// Reading one request parameter (query or form body) as text.
#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>

namespace devserver {

// The first value of `name`; none when absent, longer than maxLength bytes or not strict UTF-8, so no
// handler ever stores bytes that a reply could not carry.
std::optional<std::string> textParam(const httplib::Params& params, const std::string& name, std::size_t maxLength);

}  // namespace devserver
