#pragma once
// JSON to text for replies and ctl listings. Bytes that are not UTF-8 (data stored before texts were
// checked) become U+FFFD instead of throwing, so one bad row never takes a reply or a listing down.
#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

template <typename JsonType>
std::string jsonText(const JsonType& json, int indent = -1) {
    return json.dump(indent, ' ', false, JsonType::error_handler_t::replace);
}

}  // namespace devserver
