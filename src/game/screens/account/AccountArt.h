/// The pieces of art that several account popups show.
#pragma once

#include "game/screens/common/Card.h"

namespace vuzido::AccountArt {

/// Where the referrer stands in a tall card, with room for a column of text on the right.
inline constexpr Point PORTRAIT{-46, 140};

/// The game's logo, over the top edge of a card that is `cardWidth` wide.
void logo(Card& card, double cardWidth);
/// "250 Gems!" between two gems.
void gemOffer(Card& card, Point center, int amount, double size);

} // namespace vuzido::AccountArt
