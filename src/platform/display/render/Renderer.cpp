/*
 * Plays a draw list into the framebuffer that is bound on entry. A frame first drops the textures
 * of dead pictures, then sends all quads to one vertex buffer, then runs the commands in order:
 * batches draw ranges of those quads, and layer commands push and pop offscreen targets. `_layers`
 * is that stack and `_depth` its height; composeLayers() draws closed layers into whatever then
 * lies on top. Textures and shader programs are made at first use and kept.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/render/Shaders.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/host/Host.h"

#include <cstddef>

namespace vuzido {

namespace {

// Two triangles share the diagonal from corner 0 to corner 2. Quad 2 owns vertices 8 to 11, so its
// indices are 8, 9, 10, 8, 10, 11.
constexpr std::array<GLuint, 6> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
/// Smaller mipmaps would mix an atlas's neighbours.
constexpr GLint MAX_MIPMAP_LEVEL = 3;

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void describeAttribute(GLuint location, GLint size, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), bufferOffset(offset));
}

GLuint boundFramebuffer() {
    GLint id = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &id);
    return static_cast<GLuint>(id);
}

// Clearing obeys the scissor, so the test goes off for it. It comes back on because batches and
// layer passes each set their own box.
void clear(float alpha) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void bindToUnit(GLenum unit, GLuint texture) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace

// `surface` is looked up in `program`, so the struct must declare `program` first.
Renderer::QuadProgram::QuadProgram(int pictures)
    : program(shaders::QUAD_VERTEX, shaders::quadFragment(pictures), pictures), surface(program.uniform("surface")) {}

Renderer::Renderer() {
    glBindVertexArray(_quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so binding `_quadLayout` later brings the indices
    // back. It does not remember the GL_ARRAY_BUFFER binding, which uploadGeometry() therefore
    // repeats.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    describeAttribute(0, 4, GL_FLOAT, false, offsetof(Vertex, x));
    // Colour bytes are normalised to 0 to 1. The two bytes from `slot` keep their value, so slot 3
    // reaches the shader as 3.0.
    describeAttribute(1, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describeAttribute(2, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));

    constexpr std::array<GLubyte, 4> TRANSPARENT_PIXEL{};
    gl::bindSmooth(_blank, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, TRANSPARENT_PIXEL.data());
}

Renderer& Renderer::getInstance() {
    return Runtime::service<Renderer>();
}

void Renderer::render(const DrawList& list) {
    dropUnusedTextures();
    // Layers are as large as the surface, so a new size discards them and BeginLayer makes others.
    if (list.width != _width || list.height != _height) {
        _layers.clear();
        _width = list.width;
        _height = list.height;
    }
    // Layers bind framebuffers of their own; this is where composeLayers() returns when none is
    // open.
    _screen = boundFramebuffer();

    glViewport(0, 0, _width, _height);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole. A source with colour but no alpha
    // brightens what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clear(1);
    uploadGeometry(list);
    for (const auto& command : list.commands) {
        std::visit([this](const auto& step) { run(step); }, command);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::refresh(const DrawList& list, bool screenIsIntact) {
    // An unchanged list is still drawn again if a picture was missing last time, since its arrival
    // does not alter the list.
    if (_quitting || (screenIsIntact && !_lackedPicture && list == _shown)) {
        return false;
    }
    _shown = list;
    _lackedPicture = false;
    render(list);
    // A quit can be noticed during render(), which leaves the frame incomplete; false then tells
    // the caller that there is nothing to show.
    return !_quitting;
}

Bitmap Renderer::renderToBitmap(const DrawList& list) {
    const GLuint previous = boundFramebuffer();
    const gl::Target target(list.width, list.height);
    render(list);

    const std::ptrdiff_t stride = std::ptrdiff_t{list.width} * 4;
    Bitmap bitmap{list.width, list.height, std::vector<std::uint8_t>(static_cast<std::size_t>(stride * list.height))};
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The pixels must be read before this, as glReadPixels takes them from the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);

    // GL reads the bottom row first.
    const auto row = [&](int index) { return bitmap.pixels.begin() + index * stride; };
    // Rows swap in pairs from the outside in. Of five rows, 0 trades with 4 and 1 with 3, and row
    // 2 stays.
    for (int index = 0; index < list.height / 2; ++index) {
        std::swap_ranges(row(index), row(index + 1), row(list.height - 1 - index));
    }
    return bitmap;
}

void Renderer::upload(const std::shared_ptr<Picture>& picture) {
    dropUnusedTextures();
    bindPicture(picture);
}

/// It must precede any binding: a new picture may have been given the address of a dead one.
void Renderer::dropUnusedTextures() {
    // An entry made while quitting has no picture set; an empty weak pointer counts as expired, so
    // it goes as well.
    std::erase_if(_uploaded, [](const auto& entry) { return entry.second.picture.expired(); });
}

void Renderer::uploadGeometry(const DrawList& list) {
    glBindVertexArray(_quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(QuadVertices)), list.quads.data(),
                 GL_STREAM_DRAW);

    // Indices depend only on a quad's number, so they are rebuilt only when a list outgrows them.
    // Taking the capacity spares a rebuild while the list grows within it.
    if (list.quads.size() > _indexedQuads) {
        _indexedQuads = list.quads.capacity();
        std::vector<GLuint> indices;
        for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
            for (const GLuint corner : QUAD_TRIANGLES) {
                indices.push_back(quad * 4 + corner);
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
}

void Renderer::bindPicture(const std::shared_ptr<Picture>& picture) {
    Uploaded& uploaded = _uploaded[picture.get()];
    // An atlas takes the GPU longer than a frame lasts, and the loop hears of a quit only between frames. Once one
    // has been asked for, nothing more is sent, and the frame is not shown.
    if (!uploaded.filled && (_quitting || host().window().quitRequested())) {
        _quitting = true;
    } else if (!uploaded.filled) {
        uploaded.picture = picture;
        gl::bindSmooth(uploaded.texture, true);
        // On false the entry stays unfilled, so the next binding tries again.
        uploaded.filled = picture->upload();
        if (uploaded.filled) {
            // The limit must be set before the mipmaps are generated, so that the chain stops at
            // level 3, where a texel covers 8 by 8 pixels.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MAX_MIPMAP_LEVEL);
            glGenerateMipmap(GL_TEXTURE_2D);
        } else {
            _lackedPicture = true;
        }
    }
    // The blank pixel makes the quads of a missing picture invisible while the rest of the batch
    // draws as usual.
    glBindTexture(GL_TEXTURE_2D, uploaded.filled ? uploaded.texture : _blank);
}

void Renderer::scissor(const Rect& area) const {
    // GL measures from the bottom edge. On a surface 600 high, an area from 100 to 150 starts at
    // 450.
    glScissor(static_cast<GLint>(area.x), _height - static_cast<GLint>(area.bottom()), static_cast<GLsizei>(area.width),
              static_cast<GLsizei>(area.height));
}

void Renderer::run(const Batch& batch) {
    // A batch may have no pictures at all and show only its tints, hence the entry for 0.
    auto& variant = _quadPrograms[batch.pictureCount];
    if (!variant) {
        variant.emplace(static_cast<int>(batch.pictureCount));
    }
    variant->program.use();
    glUniform2f(variant->surface, static_cast<float>(_width), static_cast<float>(_height));
    for (GLenum slot = 0; slot < batch.pictureCount; ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        bindPicture(batch.pictures[slot]);
    }
    scissor(batch.clip);
    // `firstQuad` counts quads, and each takes six 4-byte indices: quad 10 starts at byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_TRIANGLES.size()), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstQuad * sizeof(QUAD_TRIANGLES)));
}

void Renderer::run(const BeginLayer&) {
    // Targets stay after their layer closes, so the stack grows only to the deepest nesting. A
    // reused one holds old pixels, hence the clear.
    if (_depth == _layers.size()) {
        _layers.emplace_back(_width, _height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _layers[_depth++].framebuffer);
    clear(0);
}

void Renderer::run(const MaskLayer& mask) {
    if (!_maskProgram) {
        _maskProgram.emplace(shaders::LAYER_VERTEX, shaders::MASK_FRAGMENT, 2);
    }
    _maskProgram->use();
    glUniform1f(_maskProgram->uniform("alpha"), static_cast<float>(mask.alpha));
    // Closes the content and the mask above it, so two layers must be open. From depth 3, layers 1
    // and 2 are combined into layer 0; from depth 2, the result goes to the screen.
    _depth -= 2;
    composeLayers(_layers[_depth], _layers[_depth + 1], mask.area);
}

void Renderer::run(const GlowLayer& glow) {
    if (!_glowProgram) {
        _glowProgram.emplace(shaders::LAYER_VERTEX, shaders::GLOW_FRAGMENT, 2);
    }
    _glowProgram->use();
    const auto configure = [&](Point reach, Color color, double strength, float content, double alpha) {
        glUniform2f(_glowProgram->uniform("reach"), static_cast<float>(reach.x), static_cast<float>(reach.y));
        glUniform4f(_glowProgram->uniform("color"), color.red * color.alpha, color.green * color.alpha,
                    color.blue * color.alpha, color.alpha);
        glUniform1f(_glowProgram->uniform("strength"), static_cast<float>(strength));
        glUniform1f(_glowProgram->uniform("content"), content);
        glUniform1f(_glowProgram->uniform("alpha"), static_cast<float>(alpha));
    };

    // An index, not a reference: opening the next layer may move the elements of `_layers`.
    const std::size_t object = _depth - 1;
    run(BeginLayer{});
    // The blur is split into a horizontal and a vertical pass, 11 samples each rather than 121 at
    // once. Colour, strength and alpha wait for the second pass, or they would count twice.
    configure({glow.radius / _width, 0}, Color{}, 1, 0, 1);
    composeLayers(_layers[object], _layers[object], glow.area);

    // Closes both layers, so the second pass lands beneath the object. Their pixels remain
    // readable until a layer is opened again.
    _depth = object;
    configure({0, glow.radius / _height}, glow.color, glow.strength, 1, glow.alpha);
    composeLayers(_layers[object], _layers[object + 1], glow.area);
}

/// Runs the program in use over `area` of the innermost open layer, or of the screen.
void Renderer::composeLayers(const gl::Target& first, const gl::Target& second, const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, _depth > 0 ? _layers[_depth - 1].framebuffer : _screen);
    bindToUnit(GL_TEXTURE0, first.texture);
    bindToUnit(GL_TEXTURE1, second.texture);
    scissor(area);
    glBindVertexArray(_noLayout);
    // The vertex shader derives the corners (-1, -1), (3, -1) and (-1, 3) from the vertex number,
    // so no buffer is read. Batches rely on `_quadLayout` being bound again afterwards.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(_quadLayout);
    // Unbinds the layers, so that none is still a texture source when it next becomes a drawing
    // target.
    bindToUnit(GL_TEXTURE0, _blank);
    bindToUnit(GL_TEXTURE1, _blank);
}

} // namespace vuzido
