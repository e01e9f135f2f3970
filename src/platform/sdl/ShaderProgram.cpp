/*
 * Turns GLSL source into a linked program. Create compiles both stages, binds the attribute
 * locations, links, and wraps the program in an object that deletes it at the end. Failures are
 * logged under the program's name and give null, with the GL objects made so far deleted.
 */
#include "platform/sdl/ShaderProgram.h"

#include <fmt/format.h>
#include <vector>

#include "engine/core/Log.h"

namespace platform::sdl {

namespace {

// Returns 0 on failure, a value GL never gives to a real shader, so Create can test for it. The
// log buffer holds 4096 bytes; longer messages are cut off.
GLuint Compile(const GlApi& gl, const std::string& name, GLenum stage, const char* source) {
    GLuint shader = gl.CreateShader(stage);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    std::vector<char> log(4096, '\0');
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    engine::Log::Error(fmt::format("video: shader {} ({}) does not compile: {}", name,
                                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data()));
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(const GlApi& gl, const std::string& name, const char* vertex,
                                                     const char* fragment,
                                                     std::initializer_list<Attribute> attributes) {
    GLuint vs = Compile(gl, name, GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(gl, name, GL_FRAGMENT_SHADER, fragment);
    // Both stages are compiled before this check, so one run reports the errors of both.
    if (vs == 0 || fs == 0) {
        if (vs != 0) gl.DeleteShader(vs);
        if (fs != 0) gl.DeleteShader(fs);
        return nullptr;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    // Bindings take effect only at the next link, so they must come before LinkProgram.
    for (const Attribute& a : attributes) gl.BindAttribLocation(program, a.first, a.second);
    gl.LinkProgram(program);
    // The shaders are still attached, so GL only marks them for deletion and frees them along with
    // the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    // The compiler's built-in function library is several megabytes on Mesa, and programs are made
    // only a few times per run: let it go; a later program builds it again.
    gl.ReleaseShaderCompiler();
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::vector<char> log(4096, '\0');
        gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        engine::Log::Error(fmt::format("video: shader {} does not link: {}", name, log.data()));
        gl.DeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(gl, program));
}

// gl_ is a reference, so the GlApi must outlive the program, and the program's context must be
// current here.
ShaderProgram::~ShaderProgram() { gl_.DeleteProgram(program_); }

}  // namespace platform::sdl
