#pragma once
#include "engine/core/Platform.h"

namespace platform::sdl {

// Opens web pages in the desktop's browser. Only http and https URLs are handed on, so a URL from a
// server cannot start a local program or open a file.
class SdlBrowser : public engine::Browser {
public:
    void OpenUrl(const std::string& url) override;
    static bool IsWebUrl(const std::string& url);
};

}  // namespace platform::sdl
