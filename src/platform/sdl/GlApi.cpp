/*
 * Fills the entry point table by expanding the function list into one lookup per name, stopping at
 * the first null.
 */
#include "platform/sdl/GlApi.h"

namespace platform::sdl {

std::string GlApi::Load(Lookup lookup) {
#define HR_GL_LOAD(type, name)                         \
    name = reinterpret_cast<type>(lookup("gl" #name)); \
    if (name == nullptr) return "gl" #name;
    HR_GL_FUNCTIONS(HR_GL_LOAD)
#undef HR_GL_LOAD
    return {};
}

}  // namespace platform::sdl
