// devserver's request parameters: a query or form body as cpp-httplib splits and decodes it, each
// known name read as text (length and UTF-8 checks), and the values through the amount, integer and
// duration readers. Any disagreement with an independent check aborts.
#include "Amount.h"
#include "Api.h"
#include "Duration.h"
#include "JsonText.h"
#include "TextParam.h"
#include "Utf8.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace devserver;

// nlohmann's own UTF-8 check (it throws on bytes that are not UTF-8) as the second opinion.
bool jsonAcceptsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void require(bool condition) {
    if (!condition) std::abort();
}

void checkText(const std::string& text) {
    require(isUtf8(text) == jsonAcceptsUtf8(text));
    // Stored bytes of any kind still make a reply.
    const std::string shown = jsonText(nlohmann::ordered_json{{"name", text}});
    require(jsonAcceptsUtf8(shown));
}

void checkAmount(std::string_view text) {
    const auto units = parseAmount(text);
    if (!units) return;
    require(*units >= 0 && *units <= 10000000000LL * kUnitsPerWhole);
    const std::string shown = formatAmount(*units);
    require(parseAmount(shown) == units);
}

void checkInteger(const std::string& text) {
    const auto value = parseInteger(text, -1000, 2147483647);
    if (!value) return;
    require(*value >= -1000 && *value <= 2147483647);
    require(parseInteger(std::to_string(*value), -1000, 2147483647) == value);
}

void checkDuration(std::string_view text) {
    const auto ms = parseDurationMs(text);
    if (!ms) return;
    require(*ms >= -kMaxDurationMs && *ms <= kMaxDurationMs);
    require(parseDurationMs(std::to_string(*ms) + "ms") == ms);
}

void checkValue(const std::string& value) {
    checkText(value);
    checkAmount(value);
    checkInteger(value);
    checkDuration(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    checkValue(input);

    httplib::Params params;
    httplib::detail::parse_query_text(input, params);
    for (const char* name :
         {"name", "email",     "code",     "mnemonic", "amount", "asset",     "gid",    "data", "type", "id",
          "ids",  "pageStart", "pageSize", "avatarId", "key",    "productId", "taskId", "from", "to",   "hippo"}) {
        const auto value = textParam(params, name, 256);
        if (!value) continue;
        require(value->size() <= 256 && isUtf8(*value));
        checkValue(*value);
    }
    for (const auto& [name, value] : params) {
        checkText(name);
        checkValue(value);
    }
    return 0;
}
