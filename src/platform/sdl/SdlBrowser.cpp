/*
 * Checks a URL's scheme and characters before handing it to SDL to open.
 */
#include "platform/sdl/SdlBrowser.h"

#include <SDL_misc.h>
#include <cctype>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform::sdl {

bool SdlBrowser::IsWebUrl(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        const std::string p = prefix;
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (char c : url) {
        // Rejects control characters and spaces. The cast matters where char is signed: UTF-8
        // bytes from 0x80 up would otherwise count as negative and be refused.
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7F) return false;
    }
    return true;
}

void SdlBrowser::OpenUrl(const std::string& url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("browser: refused to open a URL that is not http or https");
        return;
    }
    // SDL reports only whether it could start the opener, not whether the page opened.
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning(fmt::format("browser: cannot open {}", url));
    else engine::Log::Info(fmt::format("browser: open {}", url));
}

}  // namespace platform::sdl
