/// The look that the two tools share: white cards on a pale ground, under a navy title bar.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/controls/ScrollBar.h"
#include "platform/display/text/TextField.h"

namespace vuzido::admin::Theme {

inline constexpr Rgb GROUND = 0xE6ECF5;
inline constexpr Rgb NAVY = 0x0B2F6B;
inline constexpr Rgb INK = 0x1D2A3F;
inline constexpr Rgb MUTED = 0x5B6B82;
inline constexpr Rgb FIELD = 0xF1F3F7;
inline constexpr Rgb BORDER = 0xB4BFCE;
inline constexpr Rgb BLUE = 0x006AEC;
inline constexpr Rgb ORANGE = 0xE86400;
inline constexpr Rgb RED = 0xD92D2D;

inline constexpr double TITLE_BAR_HEIGHT = 44;
/// Around a card and inside it.
inline constexpr double MARGIN = 12;
/// What a card's heading takes of its height.
inline constexpr double HEADING_HEIGHT = 38;
inline constexpr double CONTROL_HEIGHT = 26;
inline constexpr double FONT_SIZE = 13;

inline constexpr ScrollBarStyle SCROLL_BAR{.width = 8, .thumbLength = 0, .thumb = Color::of(0x8A97A8)};

TextFormat format(double size = FONT_SIZE, Rgb color = INK, HAlign align = HAlign::Left);
TextFormat boldFormat(double size = FONT_SIZE, Rgb color = INK, HAlign align = HAlign::Left);

/// A text that shrinks to fit its frame and lets clicks through.
Ref<TextField> addLabel(Sprite& parent, const Rect& frame, std::string_view text, const TextFormat& style = format());

/// A sprite at the frame's corner, with the card as its ground.
Ref<Sprite> addCard(Sprite& parent, const Rect& frame, Rgb color = WHITE);
Ref<TextField> addHeading(Sprite& card, std::string_view text, Rgb color = NAVY);

} // namespace vuzido::admin::Theme
