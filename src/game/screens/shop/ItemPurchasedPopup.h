/// Congratulates the player on an item, and opens the chest of a treasure.
/// It is no managed popup but a full-screen overlay, which its owner adds on top. It takes itself off again.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Card;

class ItemPurchasedPopup final : public Sprite {
public:
    static constexpr std::string_view CLOSE = "onCloseShopPop";

    ItemPurchasedPopup(int itemID, std::optional<char> wonBubble);

    std::optional<char> wonBubble() const { return _wonBubble; }

private:
    Ref<DisplayObject> makeItem() const;
    void addTexts(Card& card) const;
    void close();

    int _itemID;
    std::optional<char> _wonBubble;
};

} // namespace vuzido
