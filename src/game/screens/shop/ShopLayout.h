/// What the shops and the inventory look like in common.
#pragma once

#include "game/shell/CustomButton.h"

namespace vuzido::ShopLayout {

struct ButtonLook {
    std::string_view picture;
    Rgb outline;
};

inline constexpr ButtonLook BLUE{"buttons/Blue_Button", 0x003E8A};
inline constexpr ButtonLook WIDE_BLUE{"buttons/Blue_Button-2", 0x003E8A};
inline constexpr ButtonLook GREEN{"buttons/Green_Button", 0x1E6A08};
inline constexpr ButtonLook ORANGE{"buttons/Orange_Button", 0x8F4300};

/// In the units of its picture: the caller scales it.
Ref<CustomButton> button(std::string_view text, const ButtonLook& look, double textSize);

/// Between the currency box and the tiles.
void addTitle(Sprite& parent, std::string_view text, double size);
/// Scales a tile and gives it its place among `count`, three to a row. A short last row is centred.
void placeTile(DisplayObject& tile, int index, int count);
/// Scales a button and puts it on the bottom of the screen: `side` is -1 for the left, 0 the middle, 1 the right.
void placeAtFoot(DisplayObject& footButton, int side = 0);

} // namespace vuzido::ShopLayout
