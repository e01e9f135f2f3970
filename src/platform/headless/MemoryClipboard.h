#pragma once
#include <string>

#include "engine/core/Platform.h"

namespace engine {

// A clipboard that lives in memory, so headless runs never touch the user's desktop clipboard.
class MemoryClipboard : public Clipboard {
public:
    std::string Get() override { return text_; }
    void Set(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine
