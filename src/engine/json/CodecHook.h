#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

// Lets a caller hand its own services to the codecs of its own types, for example the content loader
// resolving object and resource references. Codecs ask for the kind they need with ReadContext::HookAs
// or Writer::HookAs and get none when the caller gave another kind or none at all.
class CodecHook {
public:
    virtual ~CodecHook() = 0;

    // The value of a named constant that lenient content writes as "@name" in place of a number,
    // colour or other non-text field; none when the name is unknown.
    virtual const nlohmann::json* Constant(std::string_view name) const {
        (void)name;
        return nullptr;
    }
};

inline CodecHook::~CodecHook() = default;

}  // namespace engine::json
