/*
 * Walks the display tree from the stage and writes a frame as quads and commands into one
 * DrawList. Objects call back into the painter, whose state holds the matrix, clip, alpha and grey
 * flag that apply at that moment; vertex() works alpha and grey into the corners. Quads pass
 * through add(), which drops those outside the clip and gathers the others into batches. Masks and
 * glows go between layer commands, so the order of commands is the order of drawing.
 */
#include "platform/display/render/Painter.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace vuzido {

namespace {

/// Choosing between a batch's pictures costs a little in every pixel. A backdrop is cheaper in a batch of its own.
constexpr double LARGE_SHARE_OF_SURFACE = 0.4;
// Below this, even full white rounds to byte 0: 255 / 512 is just under 0.5.
constexpr double INVISIBLE_ALPHA = 1.0 / 512;
// Room made in advance, not a limit.
constexpr std::size_t USUAL_QUADS = 2048;

// Rounds to the nearest byte, so 0.5 gives 128. The comparison also sends negative values and NaN
// to 0, which keeps the cast defined.
std::uint8_t toByte(double component) {
    return static_cast<std::uint8_t>(component > 0 ? std::min(component, 1.0) * 255 + 0.5 : 0);
}

Rect onWholePixels(const Rect& rect) {
    return Rect::spanning({std::round(rect.x), std::round(rect.y)},
                          {std::round(rect.right()), std::round(rect.bottom())});
}

Rect boundsOf(const QuadVertices& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {left, top, right - left, bottom - top};
}

// Returns pictureCount if the picture is absent, which is also the next free slot, or MAX_PICTURES
// when the batch is full.
std::size_t slotOf(const Batch& batch, const std::shared_ptr<Picture>& picture) {
    const auto first = batch.pictures.begin();
    return static_cast<std::size_t>(std::find(first, first + batch.pictureCount, picture) - first);
}

} // namespace

Painter& Painter::getInstance() {
    return Runtime::service<Painter>();
}

// The result refers to the painter's own list, which the next call overwrites.
const DrawList& Painter::paint(Stage& stage, int width, int height) {
    _list.width = width;
    _list.height = height;
    _list.quads.clear();
    _list.quads.reserve(USUAL_QUADS);
    _list.commands.clear();

    const Rect surface{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Rect viewport = surface.fitting(stage.stageWidth(), stage.stageHeight());
    // Surface pixels per stage unit: a stage 800 wide shown across 1600 pixels has a density of 2.
    _stageDensity = viewport.width / stage.stageWidth();
    _state = {.matrix = {_stageDensity, 0, 0, _stageDensity, viewport.x, viewport.y}, .clip = onWholePixels(viewport)};
    _drawCalls = 0;
    draw(stage);
    return _list;
}

void Painter::draw(DisplayObject& object) {
    if (!object.visible || object.alpha < INVISIBLE_ALPHA || object.scaleX == 0 || object.scaleY == 0) {
        return;
    }
    transformed(object.transform(), [&] {
        _state.alpha *= std::min(object.alpha, 1.0);
        // Once set, grey stays on for whatever is drawn inside this object, whatever filters the
        // children have.
        _state.grey = _state.grey || std::holds_alternative<GreyFilter>(object.filter);
        if (const auto* glow = std::get_if<GlowFilter>(&object.filter)) {
            drawGlowing(object, *glow);
        } else {
            object.draw(*this);
        }
    });
}

void Painter::fill(const Rect& rect, Color color) {
    fill({{{{rect.x, rect.y}, color},
           {{rect.right(), rect.y}, color},
           {{rect.right(), rect.bottom()}, color},
           {{rect.x, rect.bottom()}, color}}});
}

void Painter::fill(const std::array<TintedPoint, 4>& corners) {
    QuadVertices quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = vertex(_state.matrix.apply(corners[i].at), corners[i].color);
    }
    add(nullptr, quad);
}

// `toSurface` must be the complete matrix, as the painter's own is not applied here, unlike in
// fill(). Alpha and grey still come from the state.
void Painter::texturedQuad(const Texture& texture, const Matrix& toSurface, Color tint, bool additive) {
    if (!texture) {
        return;
    }
    Vertex corner = vertex({}, tint);
    if (additive) {
        corner.color[3] = 0;
    }
    const Rect& content = texture.content();
    const Rect& source = texture.coordinates();
    const auto at = [&](double across, double down) {
        const Point point =
            toSurface.apply(Point{content.x + across * content.width, content.y + down * content.height});
        corner.x = static_cast<float>(point.x);
        corner.y = static_cast<float>(point.y);
        corner.u = static_cast<float>(source.x + across * source.width);
        corner.v = static_cast<float>(source.y + down * source.height);
        return corner;
    };
    add(texture.picture(), {at(0, 0), at(1, 0), at(1, 1), at(0, 1)});
}

// replay() puts back quads and nothing else, so a recording cannot stand for a stretch in which
// the clip changes or a layer begins.
void Painter::markUnsettled() {
    if (_recording) {
        _recording->discard();
    }
}

void Painter::narrowClip(const Rect& rect) {
    markUnsettled();
    // Intersecting means that a nested clip can shrink the area but not widen it.
    _state.clip = _state.clip.intersected(onWholePixels(_state.matrix.apply(rect)));
}

/// A layer is drawn opaque and faded as a whole, so this returns the alpha that it took out of the state.
double Painter::beginLayer() {
    markUnsettled();
    _list.commands.emplace_back(BeginLayer{});
    return std::exchange(_state.alpha, 1);
}

// The content must already be in a layer of its own, begun with beginLayer(), and `alpha` is what
// that call returned. The mask then becomes the last layer, as MaskLayer expects. An invisible
// mask leaves its layer empty, so nothing of the content shows.
void Painter::endMask(DisplayObject& mask, double alpha) {
    beginLayer();
    draw(mask);
    _state.alpha = alpha;
    const Rect area = onWholePixels(mask.boundsUnder(_state.matrix * mask.transform()).inflated(1));
    _list.commands.emplace_back(MaskLayer{area.intersected(_state.clip), alpha});
    _drawCalls += 1;
}

void Painter::drawGlowing(DisplayObject& object, const GlowFilter& glow) {
    const double alpha = beginLayer();
    // Calls the object's own draw(), because Painter::draw() would apply the transform again and,
    // on meeting the same glow, never end.
    object.draw(*this);
    // Half the blur, in surface pixels: a blur of 8 at a scale of 2 gives 8.
    const double radius = glow.blur / 2 * _state.matrix.scale();
    // Outlines of texts and particles reach beyond an object's bounds, and must not be cut off.
    const double overhang = 24 * _stageDensity;
    const Rect area = onWholePixels(object.boundsUnder(_state.matrix).inflated(radius + overhang));
    _list.commands.emplace_back(
        GlowLayer{area.intersected(_state.clip), alpha, Color::of(glow.color, glow.alpha), radius, glow.strength});
    _drawCalls += 2;
}

// The quads are already in surface pixels with their alpha worked in, so the present matrix and
// alpha do not affect them; the clip does, and add() assigns slots anew.
void Painter::replay(const Recording& recording) {
    for (const auto& [picture, quad] : recording._quads) {
        add(picture, quad);
    }
}

Vertex Painter::vertex(Point onSurface, Color color) const {
    // Colours are capped before multiplying, so none exceeds its alpha: a red of 2 at alpha 0.5
    // gives 128, not 255.
    const double alpha = std::clamp(color.alpha, 0.0F, 1.0F) * _state.alpha;
    const auto premultiplied = [alpha](float component) { return toByte(std::min(component, 1.0F) * alpha); };
    return {.x = static_cast<float>(onSurface.x),
            .y = static_cast<float>(onSurface.y),
            .color = {premultiplied(color.red), premultiplied(color.green), premultiplied(color.blue), toByte(alpha)},
            .grey = _state.grey};
}

void Painter::add(const std::shared_ptr<Picture>& picture, QuadVertices quad) {
    const Rect bounds = boundsOf(quad);
    const Rect shown = bounds.intersected(_state.clip);
    if (shown.empty()) {
        return;
    }
    if (_recording) {
        _recording->_quads.emplace_back(picture, quad);
    }

    // Only the part inside the clip counts: on a surface of 1000 by 1000, more than 400,000
    // visible pixels make a quad large.
    const bool large = shown.width * shown.height > LARGE_SHARE_OF_SURFACE * _list.width * _list.height;
    // This must come before the quad is pushed, because a new batch takes the present number of
    // quads as its firstQuad.
    Batch& batch = batchFor(picture, large);
    std::size_t slot = Vertex::NO_PICTURE;
    if (picture) {
        slot = slotOf(batch, picture);
        if (slot == batch.pictureCount) {
            batch.pictures[batch.pictureCount++] = picture;
        }
    }
    for (Vertex& corner : quad) {
        corner.slot = static_cast<std::uint8_t>(slot);
    }
    // Closing the batch keeps later quads out of a large one; batchFor() keeps a large quad out of
    // earlier ones.
    batch.closed = large;
    ++batch.quadCount;
    _list.quads.push_back(quad);
}

// Only the last command can be extended, which preserves the drawing order and keeps a batch's
// quads contiguous. A fifth picture, another clip or a layer command starts a new batch. The
// reference holds until the next command is added.
Batch& Painter::batchFor(const std::shared_ptr<Picture>& picture, bool large) {
    Batch* last = _list.commands.empty() ? nullptr : std::get_if<Batch>(&_list.commands.back());
    if (last && !last->closed && !large && last->clip == _state.clip &&
        (!picture || slotOf(*last, picture) < Batch::MAX_PICTURES)) {
        return *last;
    }
    ++_drawCalls;
    return std::get<Batch>(_list.commands.emplace_back(Batch{.firstQuad = _list.quads.size(), .clip = _state.clip}));
}

} // namespace vuzido
