#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/GlApi.h"

namespace platform::sdl {

// A linked GLSL ES 3.00 program. Attribute locations are fixed at link time so every mesh layout
// works with every program.
class ShaderProgram {
public:
    using Attribute = std::pair<GLuint, const char*>;
    // None, with the compiler's log, when a stage does not compile or the program does not link.
    static std::unique_ptr<ShaderProgram> Create(const GlApi& gl, const std::string& name, const char* vertex,
                                                 const char* fragment, std::initializer_list<Attribute> attributes);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { gl_.UseProgram(program_); }
    GLint Location(const char* uniform) const { return gl_.GetUniformLocation(program_, uniform); }
    void Set(GLint location, int value) const { gl_.Uniform1i(location, value); }
    void Set(GLint location, float value) const { gl_.Uniform1f(location, value); }
    void Set(GLint location, glm::ivec2 v) const { gl_.Uniform2i(location, v.x, v.y); }
    void Set(GLint location, glm::vec2 v) const { gl_.Uniform2f(location, v.x, v.y); }
    void Set(GLint location, glm::vec3 v) const { gl_.Uniform3f(location, v.x, v.y, v.z); }
    void Set(GLint location, glm::vec4 v) const { gl_.Uniform4f(location, v.x, v.y, v.z, v.w); }
    void Set(GLint location, const glm::mat4& m) const { gl_.UniformMatrix4fv(location, 1, GL_FALSE, &m[0][0]); }

private:
    ShaderProgram(const GlApi& gl, GLuint program) : gl_(gl), program_(program) {}

    const GlApi& gl_;
    GLuint program_ = 0;
};

}  // namespace platform::sdl
