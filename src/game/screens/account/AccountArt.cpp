/*
 * Draws the logo and the gem offer onto a card that the calling popup owns and lays out.
 */
#include "game/screens/account/AccountArt.h"

#include "game/data/Colors.h"

#include <fmt/core.h>

namespace vuzido::AccountArt {

void logo(Card& card, double cardWidth) {
    constexpr double SCALE = 0.85;
    card.picture("Vuzido_Gallant_Logo", {cardWidth / 2, -6}, SCALE);
}

void gemOffer(Card& card, Point center, int amount, double size) {
    constexpr Point FRAME{300, 56};
    constexpr double GEM_DISTANCE = 32;
    const Rect area = Rect::spanning(center - FRAME * 0.5, center + FRAME * 0.5);
    // The text is drawn first because its measured width places the gems: at a width of 200, they
    // stand 132 to either side of the centre.
    const double width = card.text(area, fmt::format("{} Gems!", amount), size, Colors::DARK_BLUE)->textBounds().width;
    for (const double side : {-1, 1}) {
        card.picture("Small_Ruby", center + Point{side * (width / 2 + GEM_DISTANCE), 0});
    }
}

} // namespace vuzido::AccountArt
