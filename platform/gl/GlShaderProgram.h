#pragma once
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A linked vertex + fragment program. The sources hold the shader bodies;
// the version line is added for the context in use.
class GlShaderProgram {
public:
    static std::optional<GlShaderProgram> Build(std::string_view versionLine, std::string_view vertexBody,
                                                std::string_view fragmentBody, std::string& error);
    GlShaderProgram(GlShaderProgram&& other) noexcept : program_(other.program_) { other.program_ = 0; }
    GlShaderProgram& operator=(GlShaderProgram&& other) noexcept;
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;
    ~GlShaderProgram();

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    explicit GlShaderProgram(GLuint program) : program_(program) {}
    GLuint program_ = 0;
};

} // namespace platform
