#pragma once
#include "engine/core/Platform.h"

namespace platform::sdl {

// The desktop clipboard through SDL (needs SDL video started).
class SdlClipboard : public engine::Clipboard {
public:
    std::string Get() override;
    void Set(const std::string& text) override;
};

}  // namespace platform::sdl
