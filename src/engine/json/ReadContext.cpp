/*
 * Keeps the first failure of a read and renders the currently entered members and indexes as its
 * path.
 */
#include "engine/json/ReadContext.h"

namespace engine::json {

bool ReadContext::Fail(std::string_view message) {
    if (!failed_) {
        failed_ = true;
        // Built now, because the scopes remove their segments as the codecs return.
        error_.path = Path();
        error_.message = std::string(message);
    }
    return false;
}

std::string ReadContext::Path() const {
    std::string text = prefix_;
    for (const Segment& segment : path_) {
        if (segment.isIndex) {
            text += '[';
            text += std::to_string(segment.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += segment.name;
        }
    }
    return text;
}

}  // namespace engine::json
