/// The boost shop, which the bird opens during a level. What is bought acts on that level at once.
/// A level gets one magic boost, one pair of binoculars and one slow-down at a time: `Config::BOUGHT_ITEMS` holds
/// those locks from one opening to the next.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class ShopItem;

class Shop final : public AppPop {
public:
    Shop();

private:
    void construct() override;
    static void initItems();
    void addTiles();
    void addLeaveButton();

    void buy(ShopItem& tile);
    void deliver(ShopItem& tile);
    void lockItems(int boughtId);

    std::vector<Ref<ShopItem>> _tiles;
};

} // namespace vuzido
