#pragma once

/// The shop's items, and what each does to the running level.
/// An item's id is its position in `Properties::shopItems()`, which holds its pictures and its price.

#include "platform/runtime/Signal.h"

#include <array>
#include <optional>
#include <string_view>

namespace vuzido::ConstantesShop {

inline constexpr int SUPER_MAGIC_BOOST_ITEM = 0;
inline constexpr int MEGA_MAGIC_BOOST_ITEM = 1;
inline constexpr int ULTRA_MAGIC_BOOST_ITEM = 2;
inline constexpr int RED_TREASURE_ITEM = 3;
inline constexpr int BLUE_TREASURE_ITEM = 4;
inline constexpr int LIGHTNING_ITEM = 5;
inline constexpr int SLOW_BUBBLES_ITEM = 6;
inline constexpr int SUPER_SLOW_BUBBLES_ITEM = 7;
inline constexpr int BINOCULARS_ITEM = 8;
/// A gift in the daily list. It is not sold and has no effect.
inline constexpr int GEMS_100 = 9;

inline constexpr std::array SLOW_DOWN_ITEMS{SLOW_BUBBLES_ITEM, SUPER_SLOW_BUBBLES_ITEM};
inline constexpr std::array BOOST_ITEMS{SUPER_MAGIC_BOOST_ITEM, MEGA_MAGIC_BOOST_ITEM, ULTRA_MAGIC_BOOST_ITEM};

inline constexpr std::array<std::string_view, 9> SHOP_ITEMS_NAME{
    "Super Magic Boost", "Mega Magic Boost", "Ultra Magic Boost",  "Red Treasure", "Blue Treasure",
    "Lightning Bubble",  "Slow Bubbles",     "Super Slow Bubbles", "Binoculars"};

bool isSlowDown(int itemId);
bool isBoost(int itemId);

/// Puts an item's effect into the running level. Gives the code of the bubble that a treasure held.
std::optional<char> applyItem(int itemId);

/// One of the items that are sold.
int getRandomItem();

/// A slow-down asks for the ceiling to be held this many milliseconds. The game page listens while it is shown.
Signal<int>& slowDownApplied();

} // namespace vuzido::ConstantesShop
