/// An owned item in the inventory's list, with its count. It is laid out in the units of its pictures.
#pragma once

#include "game/data/ShopItemVO.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class InventorySlot final : public Sprite {
public:
    static constexpr Rect BOX{0, 0, 180, 200};

    InventorySlot(int itemId, const ShopItemVO& item, int quantity);

    /// A faint box for a place that holds nothing yet.
    static Ref<DisplayObject> vacancy();

    /// Greys the slot out, for an item that is of no use in this level.
    void disable();

    /// A touch ended about where it began. One that travelled was meant to scroll the list.
    Signal<> tapped;

private:
    void follow(const Touch& touch);

    Point _pressedAt;
};

} // namespace vuzido
