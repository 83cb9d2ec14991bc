/// A tile of the boost shop. Only its clip and its button take touches. It starts locked when the player cannot pay.
#pragma once

#include "game/screens/shop/ItemCard.h"

namespace vuzido {

class ShopItem final : public ItemCard {
public:
    /// Its button was triggered.
    static constexpr std::string_view BUY = "onBuyItem";

    ShopItem(int id, const ShopItemVO& item);

    void lock();
    void unlock();
    /// Locks the tile when the player cannot pay. It never unlocks.
    void refresh();

    void play() { _clip->play(); }
    void endAnimation();
    /// Shows a treasure as opened, with the bubble that it held.
    void setupBubble(char code);
};

} // namespace vuzido
