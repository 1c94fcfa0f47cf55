/*
 * Compiles a vertex and a fragment shader, links them and wraps the program in an object that owns
 * it. Build reports failure as an empty optional with the reason in the error string, and releases
 * whatever it had created up to then. Ownership passes by move, with 0 meaning that there is
 * nothing to delete.
 */
#include "platform/gl/GlShaderProgram.h"

#include <vector>

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator. At least one zero byte is kept, so an empty log
    // still reads as a valid string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum kind, std::string_view version, std::string_view body, std::string& error) {
    // The version line must come first in the source. Joining the views also gives the terminated
    // text that glShaderSource needs when no lengths are passed.
    const std::string source = std::string(version) + "\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::optional<GlShaderProgram> GlShaderProgram::Build(std::string_view versionLine, std::string_view vertexBody,
                                                      std::string_view fragmentBody, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, versionLine, vertexBody, error);
    if (!vs) return std::nullopt;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, versionLine, fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program, so neither
    // outcome of the link has to release them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return GlShaderProgram(program);
}

// Deletes the program held so far, then empties the source so that its destructor does not delete
// the one taken over. The self check keeps a self-move from deleting its own program.
GlShaderProgram& GlShaderProgram::operator=(GlShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = other.program_;
        other.program_ = 0;
    }
    return *this;
}

GlShaderProgram::~GlShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

} // namespace platform
