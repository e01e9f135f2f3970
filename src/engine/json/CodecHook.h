#pragma once

namespace engine::json {

// Lets a caller hand its own services to the codecs of its own types, for example the content loader
// resolving object and resource references. Codecs ask for the kind they need with ReadContext::HookAs
// or Writer::HookAs and get none when the caller gave another kind or none at all.
class CodecHook {
public:
    virtual ~CodecHook() = 0;
};

inline CodecHook::~CodecHook() = default;

}  // namespace engine::json
