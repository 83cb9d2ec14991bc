/// Owning handles on GL objects, and the two compound ones that we need.
#pragma once

#include <GLES3/gl3.h>
#include <string_view>
#include <utility>

namespace vuzido::gl {

template <auto& generate, auto& destroy>
class Handle final {
public:
    Handle() { generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() { destroy(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the texture, with smooth sampling and clamped edges.
void bindSmooth(const Texture& texture, bool mipmapped);

class Program final {
public:
    /// The sources are given without their version line. The samplers `picture0`, `picture1`... read the units of
    /// their numbers.
    Program(std::string_view vertexSource, std::string_view fragmentSource, int samplers);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void use() const { glUseProgram(_id); }
    GLint uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

/// A texture to draw into. Making one leaves it bound as the framebuffer.
struct Target {
    Target(int targetWidth, int targetHeight);

    int width;
    int height;
    Texture texture;
    Framebuffer framebuffer;
};

} // namespace vuzido::gl
