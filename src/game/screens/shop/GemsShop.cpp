/*
 * Shows a tile for each pack of the config, and a DONE button at the foot. A touched tile adds its
 * gems, refreshes the currency box and saves; the overlay follows from the save's callback. The
 * tutorial's step for gems begins when the popup is built and is validated when it is destroyed,
 * whether or not a pack was taken.
 */
#include "game/screens/shop/GemsShop.h"

#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/screens/shop/InAppShopItem.h"
#include "game/screens/shop/PackOverlay.h"
#include "game/screens/shop/Payment.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/shell/PopManager.h"

namespace vuzido {
namespace {

constexpr double TITLE_SIZE = 61, DONE_SIZE = 45;

} // namespace

GemsShop::GemsShop() {
    _backgroundTexture = "pirate_background";
}

void GemsShop::construct() {
    AppPop::construct();
    TutorialPopup::getInstance().gotoStep(ConstantesTutorial::GET_GEMS);
    // `take` uses the currency box without a test, so it is set up before any tile can be touched.
    _setCurrency(false);
    ShopLayout::addTitle(*content, "GEMS SHOP", TITLE_SIZE);

    const auto done = content->addChild(ShopLayout::button("DONE", ShopLayout::WIDE_BLUE, DONE_SIZE));
    ShopLayout::placeAtFoot(*done);
    done->onTriggered(*this, leave);

    for (int index = 0; const GemShopVO& pack : Config::GEMS_SHOP_VO) {
        InAppShopItem& tile = *content->add<InAppShopItem>(pack);
        ShopLayout::placeTile(tile, index++, static_cast<int>(Config::GEMS_SHOP_VO.size()));
        tile.onTouchEnded(*this, [this, &tile] { take(tile); });
    }
}

void GemsShop::destroy() {
    TutorialPopup::getInstance().valid(ConstantesTutorial::GET_GEMS);
    AppPop::destroy();
}

void GemsShop::take(const InAppShopItem& tile) {
    // Added before the save, so that the saved data holds them.
    User::userVo().addGems(tile.totalReward());
    _currency->update();
    Payment::savePurchase(*this, [this, &tile] { add<PackOverlay>(tile.itemName(), tile.textureID()); });
}

void GemsShop::leave() {
    // A copy, so the name stays the same whatever opening the shop does to the config.
    if (const std::string shop = Config::LAST_POPUP; !shop.empty()) {
        PopManager::getInstance().open(shop);
    } else {
        closePop();
    }
}

} // namespace vuzido
