/// A text in a frame.
///
///     add<TextField>(300, 60, "Hello", TextFormat{.font = "JandaManatee", .size = 35, .color = WHITE});
///
/// Its bounds are the frame. Text that does not fit runs over the frame and is never cut; use `shrinkToFit` for
/// texts of unknown length. It is rasterised at the density that it is shown at, and again only when it changes.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/text/TextFormat.h"

namespace vuzido {

class TextLayout;
struct TextPicture;

/// Which sides of the frame follow the text. A text whose width follows it does not wrap.
enum class AutoSize { None, Horizontal, Vertical, Both };

class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextFormat& format() const { return _format; }
    /// For changing the format: `field->restyle().color = WHITE;`. The reference must not be kept.
    TextFormat& restyle();
    void setAutoSize(AutoSize autoSize);

    /// Resize the frame; the glyphs keep their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The rectangle that the lines take, in the field's own space.
    Rect textBounds() const;
    const TextLayout& layout() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(Painter& painter) override;

    bool border = false;

private:
    void invalidate();
    double densityFor(double shownAt, double stageDensity);

    std::string _text;
    TextFormat _format;
    Point _frame;
    AutoSize _autoSize = AutoSize::None;
    mutable std::unique_ptr<TextLayout> _layout;
    std::shared_ptr<const TextPicture> _picture;
    double _lastShownAt = 0;
};

} // namespace vuzido
