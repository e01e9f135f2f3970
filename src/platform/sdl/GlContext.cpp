/*
 * Brings up SDL video, a window and a GL ES 3.0 context, loads the entry points, and takes these
 * down in reverse. Create depends on its order: the driver hint comes before video starts, the
 * attributes before the window, and the context before the lookups. Once the object exists, a
 * failing step just returns null, and the destructor releases what had been made by then.
 */
#include "platform/sdl/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform::sdl {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Mesa's driver module leaks once unloaded; tearing the context down would make LeakSanitizer fail
// every run for memory that is not ours.
constexpr bool kTearDownContext = false;
#else
constexpr bool kTearDownContext = true;
#endif

void* LookupGl(const char* name) { return SDL_GL_GetProcAddress(name); }

bool InitVideo(bool offscreen) {
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(fmt::format("video: cannot start SDL video: {}", SDL_GetError()));
        return false;
    }
    return true;
}

// SDL applies these attributes to windows and contexts created afterwards, so a later call would
// not change an existing one. The depth size is a minimum: 0 accepts a window without a depth
// buffer.
void RequestEs3(int depthBits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options) {
    // No object exists yet, so a failed start does not reach the destructor's SDL_QuitSubSystem,
    // which pairs with a successful one.
    if (!InitVideo(options.offscreen)) return nullptr;
    RequestEs3(options.depthBits);
    std::unique_ptr<GlContext> result(new GlContext());
    result->offscreen_ = options.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    result->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (result->window_ == nullptr) {
        engine::Log::Error(fmt::format("video: cannot open a window: {}", SDL_GetError()));
        return nullptr;
    }
    // SDL also makes the new context current, which the lookups and the GetString calls below rely
    // on.
    result->context_ = SDL_GL_CreateContext(result->window_);
    if (result->context_ == nullptr) {
        engine::Log::Error(fmt::format("video: no OpenGL ES 3.0 context: {}", SDL_GetError()));
        return nullptr;
    }
    std::string missing = result->gl_.Load(&LookupGl);
    if (!missing.empty()) {
        engine::Log::Error(fmt::format("video: the GL driver lacks {}", missing));
        return nullptr;
    }
    // A refused interval matters only when vsync was asked for; the offscreen surface skips the
    // request altogether.
    if (!options.offscreen && SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        engine::Log::Info(fmt::format("video: no vsync ({}), frames are paced by the fps cap", SDL_GetError()));
    }
    engine::Log::Info(
        fmt::format("video: {} on {} ({})", reinterpret_cast<const char*>(result->gl_.GetString(GL_VERSION)),
                    reinterpret_cast<const char*>(result->gl_.GetString(GL_RENDERER)), SDL_GetCurrentVideoDriver()));
    return result;
}

// The null checks let this run on an object Create gave up on halfway. The context goes before the
// window it was made for, and video last.
GlContext::~GlContext() {
    if (context_ != nullptr && kTearDownContext) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr && kTearDownContext) SDL_DestroyWindow(window_);
    if (kTearDownContext) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlContext::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GlContext::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlContext::Swap() {
    // An offscreen surface's swap neither shows nor waits for anything; finishing the frame paces it
    // the way a window's swap does.
    if (offscreen_) gl_.Finish();
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform::sdl
