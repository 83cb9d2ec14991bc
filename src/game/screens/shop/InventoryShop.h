/// Sells items into the inventory, one unit a touch, while a level waits to start.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class ItemCard;

class InventoryShop final : public AppPop {
public:
    InventoryShop();

private:
    void construct() override;
    void addSlots();
    void addButtons();

    void buy(ItemCard& slot);
    void deliver(int itemId);
};

} // namespace vuzido
