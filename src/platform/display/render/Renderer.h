/// Carries out draw lists on OpenGL ES 3 or WebGL 2.
///
/// Every GPU object of the program lives here and is made on demand from what the display tree holds, so recovering
/// from a lost context is a matter of making a new renderer.
#pragma once

#include "platform/display/render/DrawList.h"
#include "platform/display/render/Gl.h"

#include <unordered_map>

namespace vuzido {

class Renderer final {
public:
    /// The GL context must be current.
    Renderer();
    static Renderer& getInstance();

    /// Into the framebuffer that is bound.
    void render(const DrawList& list);
    /// The same for the screen, which is left alone if it still shows just that. Whether it drew.
    bool refresh(const DrawList& list, bool screenIsIntact);
    Bitmap renderToBitmap(const DrawList& list);
    /// Sends a picture to the GPU now, rather than in the frame that first draws it. Once the user has asked to quit,
    /// neither this nor a frame sends any.
    void upload(const std::shared_ptr<Picture>& picture);

private:
    struct Uploaded {
        std::weak_ptr<Picture> picture;
        gl::Texture texture;
        bool filled = false;
    };

    struct QuadProgram {
        explicit QuadProgram(int pictures);
        gl::Program program;
        GLint surface;
    };

    void dropUnusedTextures();
    void uploadGeometry(const DrawList& list);
    void bindPicture(const std::shared_ptr<Picture>& picture);
    void scissor(const Rect& area) const;

    void run(const Batch& batch);
    void run(const BeginLayer&);
    void run(const MaskLayer& mask);
    void run(const GlowLayer& glow);
    void composeLayers(const gl::Target& first, const gl::Target& second, const Rect& area);

    gl::VertexArray _quadLayout;
    gl::VertexArray _noLayout;
    gl::Buffer _vertices;
    gl::Buffer _indices;
    std::size_t _indexedQuads = 0;
    gl::Texture _blank;

    std::array<std::optional<QuadProgram>, Batch::MAX_PICTURES + 1> _quadPrograms;
    std::optional<gl::Program> _maskProgram;
    std::optional<gl::Program> _glowProgram;
    std::unordered_map<const Picture*, Uploaded> _uploaded;
    DrawList _shown;
    bool _lackedPicture = false; ///< The screen was drawn while a picture was still being decoded.
    bool _quitting = false;      ///< The user has asked to quit: no picture is sent, no frame shown.

    std::vector<gl::Target> _layers;
    std::size_t _depth = 0; ///< How many layers are open.
    GLuint _screen = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace vuzido
