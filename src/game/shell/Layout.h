/// The steps that screens are built from: add a picture, a button or a text, then put it in its place.
///
///     const auto logo = Layout::picture(*this, "Vuzido_Gallant_Logo", 0.8);
///     Layout::centerAcross(*logo, asw(40));
///     Layout::place(*Layout::button(*content, "Awesome_Button", *this, [this] { closePop(); }), Anchor::CENTER,
///                   Anchor::BOTTOM.of(_pop->bounds()));
///
/// Placing goes by an object's bounds, so it holds whatever the pivot and the scale. Positions are in the parent's
/// pixels.
#pragma once

#include "game/shell/Scale.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

/// A point of a rectangle, as shares of its sides.
struct Anchor {
    double across;
    double down;

    Point of(const Rect& rect) const { return {rect.x + across * rect.width, rect.y + down * rect.height}; }

    static const Anchor TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT;
};

inline constexpr Anchor Anchor::TOP_LEFT{0, 0}, Anchor::TOP{0.5, 0}, Anchor::TOP_RIGHT{1, 0};
inline constexpr Anchor Anchor::LEFT{0, 0.5}, Anchor::CENTER{0.5, 0.5}, Anchor::RIGHT{1, 0.5};
inline constexpr Anchor Anchor::BOTTOM_LEFT{0, 1}, Anchor::BOTTOM{0.5, 1}, Anchor::BOTTOM_RIGHT{1, 1};

namespace Layout {

/// The picture of that name (see Atlas::getTexture), at the width factor times `multiplier`.
Ref<Image> picture(Sprite& parent, std::string_view name, double multiplier = 1);
Ref<Button> button(Sprite& parent, std::string_view name, const Owner& owner, Callback onTriggered,
                   double multiplier = 1);
/// A text that fills `frame` and takes no touches. TextUtils has the usual formats.
Ref<TextField> text(Sprite& parent, const Rect& frame, std::string_view text, TextFormat format);
/// A picture that covers the screen, centred and keeping its proportions.
Ref<Image> backdrop(Sprite& parent, Texture texture);
/// A sheet of one colour over the whole screen. It takes the touches, also when it is clear.
Ref<Quad> veil(Sprite& parent, Rgb color, double alpha);

/// Moves the object so that its `anchor` lies at `point`.
void place(DisplayObject& object, Anchor anchor, Point point);
/// Puts the object's `anchor` on the same anchor of `area`, then moves it by `offset`.
void align(DisplayObject& object, Anchor anchor, const Rect& area, Point offset = {});
/// Centres the object across the screen, with its top edge at `top`.
void centerAcross(DisplayObject& object, double top);
/// Makes the object smaller, in proportion, if it is wider than that.
void shrinkToWidth(DisplayObject& object, double maxWidth);

} // namespace Layout

} // namespace vuzido
