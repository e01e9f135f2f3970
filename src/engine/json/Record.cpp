/*
 * Parses text into a JSON document and turns standard exceptions into a false result with a
 * pathless Error.
 */
#include "engine/json/Record.h"

namespace engine::json {

bool ParseDocument(std::string_view text, nlohmann::json& document, Error* error) {
    try {
        // The assignment happens only after a successful parse, so a syntax error leaves the
        // document unchanged.
        document = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& exception) {
        if (error != nullptr) *error = Error{{}, std::string("not JSON: ") + exception.what()};
        return false;
    } catch (const std::exception& exception) {
        detail::ReportException(exception, error);
        return false;
    }
}

namespace detail {

void ReportException(const std::exception& exception, Error* error) {
    if (error != nullptr) *error = Error{{}, exception.what()};
}

}  // namespace detail

}  // namespace engine::json
