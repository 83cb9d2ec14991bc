/*
 * Builds shader programs, and prepares textures for sampling and for drawing into. All of it acts
 * on the current GL context and leaves bindings changed: a new Program stays in use, and a new
 * Target leaves no texture bound on the active unit.
 */
#include "platform/display/render/Gl.h"

#include <array>
#include <fmt/core.h>
#include <stdexcept>

namespace vuzido::gl {

namespace {

void attach(GLuint program, GLenum kind, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    // The compile status is not read here: a shader that failed to compile makes the link fail,
    // which Program's constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

// A texture with a single level needs `mipmapped` false, since GL's default minifying filter
// expects the smaller levels too.
void bindSmooth(const Texture& texture, bool mipmapped) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, int samplers)
    : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, vertexSource);
    attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    // A context lost just now fails to link without a reason; that is no fault of the shader.
    if (linked == GL_FALSE && glIsProgram(_id) == GL_TRUE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(_id, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason.data()));
    }

    // glUniform1i writes to the program in use, so this must come before the loop.
    use();
    for (int unit = 0; unit < samplers; ++unit) {
        glUniform1i(uniform(fmt::format("picture{}", unit).c_str()), unit);
    }
}

Target::Target(int targetWidth, int targetHeight) : width(targetWidth), height(targetHeight) {
    bindSmooth(texture, false);
    // The null pointer reserves storage without filling it, so the pixels are undefined until
    // cleared or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace vuzido::gl
