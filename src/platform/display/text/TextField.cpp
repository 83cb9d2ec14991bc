/*
 * Lays the text out and rasterises it only on demand, and keeps both results until a setter drops
 * them. Measuring and drawing share the one layout; drawing makes a picture of it at a density
 * chosen from the scale now and at the last draw. A change to the text, format or frame has to go
 * through `invalidate`, or the old results stay in use.
 */
#include "platform/display/text/TextField.h"

#include "platform/display/render/Painter.h"
#include "platform/display/text/TextPicture.h"

#include <cmath>

namespace vuzido {

namespace {

/// A text that changes size is drawn from one picture for as long as that is within these factors of its size.
constexpr double MAX_ENLARGEMENT = 1.6;
constexpr double MAX_REDUCTION = 6;

bool nearlyEqual(double a, double b) {
    return std::abs(a - b) <= a * 1e-6;
}

} // namespace

TextField::TextField(double width, double height, std::string_view text, TextFormat format)
    : _text(text), _format(std::move(format)), _frame{width, height} {}

// Defined here because the unique_ptr needs TextLayout complete to delete it.
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    if (text != _text) {
        _text = text;
        invalidate();
    }
}

TextFormat& TextField::restyle() {
    // Runs before the caller writes, so a write through the reference after the next layout would
    // not show.
    invalidate();
    return _format;
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    invalidate();
}

void TextField::setWidth(double width) {
    // The frame is in the field's own units: a width of 300 at scaleX 2 makes it 150.
    _frame.x = scaleX != 0 ? width / std::abs(scaleX) : width;
    invalidate();
}

void TextField::setHeight(double height) {
    _frame.y = scaleY != 0 ? height / std::abs(scaleY) : height;
    invalidate();
}

Rect TextField::textBounds() const {
    return layout().bounds();
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        const auto side = [this](double length, AutoSize following) {
            return _autoSize == following || _autoSize == AutoSize::Both ? std::nullopt : std::optional(length);
        };
        _layout = std::make_unique<TextLayout>(_text, _format, side(_frame.x, AutoSize::Horizontal),
                                               side(_frame.y, AutoSize::Vertical));
    }
    return *_layout;
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(_autoSize == AutoSize::None ? Rect{0, 0, _frame.x, _frame.y} : layout().frame());
}

void TextField::draw(Painter& painter) {
    const double shownAt = painter.matrix().scale();
    const double density = densityFor(shownAt, painter.stageDensity());
    // An exact comparison will do, as `densityFor` hands back the picture's own density to keep
    // it.
    if (!_picture || _picture->density != density) {
        _picture = TextPicture::of(_text, _format, layout(), density);
    }

    Matrix toSurface = painter.matrix() * Matrix{.tx = _picture->origin.x, .ty = _picture->origin.y};
    if (!nearlyEqual(shownAt, density)) {
        painter.markUnsettled();
    } else if (toSurface.b == 0 && toSurface.c == 0) {
        // Unturned and at its own size, the picture stays sharp only if it starts on a whole
        // pixel.
        toSurface.tx = std::round(toSurface.tx);
        toSurface.ty = std::round(toSurface.ty);
    }
    painter.texturedQuad(_picture->texture, toSurface, Color{}, false);

    if (border) {
        const Rect frame = localBounds();
        for (const Rect edge : {Rect{0, 0, frame.width, 1}, Rect{0, frame.height - 1, frame.width, 1},
                                Rect{0, 0, 1, frame.height}, Rect{frame.width - 1, 0, 1, frame.height}}) {
            painter.fill(edge, Color::of(_format.color));
        }
    }
}

void TextField::invalidate() {
    _layout.reset();
    _picture.reset();
}

/// The exact density for a text at rest; for one that is being scaled, a round one that will serve for a while.
double TextField::densityFor(double shownAt, double stageDensity) {
    const double before = std::exchange(_lastShownAt, shownAt);
    if (_picture && nearlyEqual(shownAt, _picture->density)) {
        return _picture->density;
    }
    // At the first draw there is no earlier scale, so a scaleX other than 1 counts as being
    // scaled. This comes before the reuse below, or a text that has stopped would keep its rough
    // picture.
    const bool atRest = before == 0 ? scaleX == 1 : nearlyEqual(shownAt, before);
    if (atRest) {
        return shownAt;
    }
    // A picture of density 2 serves from a third up to 3.2.
    if (_picture && shownAt <= _picture->density * MAX_ENLARGEMENT && shownAt * MAX_REDUCTION >= _picture->density) {
        return _picture->density;
    }
    // The stage's density times a power of two, never less than the stage's own: shown at 5 on a
    // stage of 2, log2(2.5) rounds to 1 and gives 4.
    return stageDensity * std::exp2(std::max(std::round(std::log2(shownAt / stageDensity)), 0.0));
}

} // namespace vuzido
