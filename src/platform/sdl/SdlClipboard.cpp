#include "platform/sdl/SdlClipboard.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_stdinc.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform::sdl {

std::string SdlClipboard::Get() {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SdlClipboard::Set(const std::string& text) {
    // The text may be a secret the player copies (a recovery phrase): never log it.
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warning(fmt::format("clipboard: {}", SDL_GetError()));
}

}  // namespace platform::sdl
