/// Turns the display tree into a draw list of as few batches as it can. It touches no GL, and once its buffers have
/// grown a frame allocates nothing. A display object's draw() calls it in its own space.
#pragma once

#include "platform/display/Filters.h"
#include "platform/display/Texture.h"
#include "platform/display/render/DrawList.h"

namespace vuzido {

class DisplayObject;
class Stage;

/// What an object inherits from the objects above it.
struct PaintState {
    Matrix matrix; ///< To surface pixels.
    double alpha = 1;
    bool grey = false;
    Rect clip;

    bool operator==(const PaintState&) const = default;
};

/// The quads of a flattened sprite, good for as long as it is drawn in the same state.
class Recording final {
public:
    void discard() { _state.reset(); }

private:
    friend class Painter;

    std::optional<PaintState> _state;
    std::vector<std::pair<std::shared_ptr<Picture>, QuadVertices>> _quads;
};

class Painter final {
public:
    struct TintedPoint {
        Point at;
        Color color;
    };

    static Painter& getInstance();

    /// The stage, fitted into a surface of that size.
    const DrawList& paint(Stage& stage, int width, int height);
    /// Those of the last frame.
    int drawCalls() const { return _drawCalls; }

    const Matrix& matrix() const { return _state.matrix; }
    /// Surface pixels to a unit of the stage.
    double stageDensity() const { return _stageDensity; }

    /// Draws an object that lies in the current space, with its transform, alpha and filter.
    void draw(DisplayObject& object);

    void fill(const Rect& rect, Color color);
    void fill(const std::array<TintedPoint, 4>& corners);
    void texture(const Texture& texture, Color tint) { texturedQuad(texture, _state.matrix, tint, false); }
    /// `toSurface` takes the place of the current transform.
    void texturedQuad(const Texture& texture, const Matrix& toSurface, Color tint, bool additive);

    /// These change how `content` draws.
    template <class Content>
    void transformed(const Matrix& inner, Content content) {
        const PaintState outer = _state;
        _state.matrix = outer.matrix * inner;
        content();
        _state = outer;
    }

    template <class Content>
    void clipped(const Rect& rect, Content content) {
        const PaintState outer = _state;
        narrowClip(rect);
        content();
        _state = outer;
    }

    template <class Content>
    void masked(DisplayObject& mask, Content content) {
        const double alpha = beginLayer();
        content();
        endMask(mask, alpha);
    }

    template <class Content>
    void recorded(Recording& recording, Content content) {
        if (recording._state == _state) {
            replay(recording);
        } else if (_recording) {
            content();
        } else {
            recording._quads.clear();
            recording._state = _state;
            _recording = &recording;
            content();
            _recording = nullptr;
        }
    }

    /// For an object that will look different in the next frame without being changed: it must not be recorded.
    void markUnsettled();

private:
    void narrowClip(const Rect& rect);
    double beginLayer();
    void endMask(DisplayObject& mask, double alpha);
    void drawGlowing(DisplayObject& object, const GlowFilter& glow);
    void replay(const Recording& recording);

    Vertex vertex(Point onSurface, Color color) const;
    void add(const std::shared_ptr<Picture>& picture, QuadVertices quad);
    Batch& batchFor(const std::shared_ptr<Picture>& picture, bool large);

    DrawList _list;
    PaintState _state;
    Recording* _recording = nullptr;
    double _stageDensity = 1;
    int _drawCalls = 0;
};

} // namespace vuzido
