/// The pictures of the shop's items. A clip is made stopped on its first frame.
#pragma once

#include "game/data/ShopItemVO.h"
#include "game/shell/DalloClip.h"

namespace vuzido::ShopFactory {

inline constexpr double CLIP_FPS = 10;
inline constexpr char PINK_CHEST[] = "animations/Pink_Treasure_Chest_Frame";
inline constexpr char RED_CHEST[] = "animations/red_treasure";

/// Null for an id that names no item.
Ref<DalloClip> getItemClip(int id);
/// By a picture name of the properties document, which gives the two treasures each other's chests. An unknown name
/// gets the heap of gems.
Ref<DalloClip> getPictureClip(std::string_view img);

Ref<Image> getTitle(const ShopItemVO& item);

} // namespace vuzido::ShopFactory
