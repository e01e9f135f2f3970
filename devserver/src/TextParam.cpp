#include "TextParam.h"

#include "Utf8.h"

namespace devserver {

std::optional<std::string> textParam(const httplib::Params& params, const std::string& name, std::size_t maxLength) {
    // The first of repeated names, as cpp-httplib's get_param_value gives it.
    const auto found = params.lower_bound(name);
    if (found == params.end() || found->first != name || found->second.size() > maxLength || !isUtf8(found->second)) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace devserver
