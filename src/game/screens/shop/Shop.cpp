/*
 * Sells items that act on the running level, with one tile for each item, and remembers in
 * Config::BOUGHT_ITEMS which of them are off sale. Opening the shop resets that list if asked to,
 * then builds the tiles and locks those it names. A touch runs through buy, a road of Payment and
 * deliver, which locks what the purchase excludes, applies the item and shows the result.
 */
#include "game/screens/shop/Shop.h"

#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/player/ConstantesShop.h"
#include "game/player/User.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/screens/shop/ItemPurchasedPopup.h"
#include "game/screens/shop/Payment.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/shell/Popup.h"

namespace vuzido {
namespace {

using namespace ConstantesShop;

constexpr double TITLE_SIZE = 61, LEAVE_SIZE = 45;

/// Whether buying one item takes another, or the same one, off sale for this level.
bool excludes(int bought, int other) {
    // Buying any boost closes all boosts, and any slow-down all slow-downs, the bought one
    // included. Binoculars close only themselves.
    return (isBoost(bought) && isBoost(other)) || (isSlowDown(bought) && isSlowDown(other)) ||
           (bought == BINOCULARS_ITEM && other == BINOCULARS_ITEM);
}

bool offSale(int id) {
    // The end of a time stop lifts the slow-downs' lock, even in a level whose ceiling never moves.
    return std::count(Config::BOUGHT_ITEMS.begin(), Config::BOUGHT_ITEMS.end(), id) > 0 ||
           (isSlowDown(id) && Config::CURRENT_MODE != LevelVO::COMPRESSOR);
}

} // namespace

Shop::Shop() {
    _backgroundTexture = "fairy_background";
}

void Shop::construct() {
    // The reset has to come before addTiles, which reads the list to lock tiles. Without reinit
    // the locks of the last opening stay.
    if (params().get<ShopParams>().reinit) {
        initItems();
    }
    AppPop::construct();
    _setCurrency();
    ShopLayout::addTitle(*content, "GALLANT SHOP", TITLE_SIZE);
    addLeaveButton();
    addTiles();
    Config::LAST_POPUP = Pops::SHOP;
}

void Shop::initItems() {
    Config::BOUGHT_ITEMS.clear();
    if (Config::CURRENT_MODE != LevelVO::COMPRESSOR) {
        // Without a falling ceiling the slow-downs are entered as if they had been bought, which
        // takes them off sale from the start.
        Config::BOUGHT_ITEMS.assign(SLOW_DOWN_ITEMS.begin(), SLOW_DOWN_ITEMS.end());
    }
}

void Shop::addTiles() {
    const std::vector<ShopItemVO>& items = Properties::getInstance().shopItems();
    for (const ShopItemVO& item : items) {
        // The size is read before the tile is added, so the ids run 0, 1, 2 along with the items.
        // The reference is to the tile itself and not to its place in the vector, so it outlasts
        // the vector's growth.
        ShopItem& tile = *_tiles.emplace_back(content->add<ShopItem>(static_cast<int>(_tiles.size()), item));
        ShopLayout::placeTile(tile, tile.id(), static_cast<int>(items.size()));
        tile.onTouchEnded(*this, [this, &tile] { buy(tile); });
        if (offSale(tile.id())) {
            tile.lock();
        }
    }
}

void Shop::addLeaveButton() {
    const auto leave = content->addChild(ShopLayout::button("Leave Shop", ShopLayout::WIDE_BLUE, LEAVE_SIZE));
    ShopLayout::placeAtFoot(*leave);
    leave->onTriggered(*this, [] {
        Config::LAST_POPUP.clear();
        closePop();
    });
}

void Shop::buy(ShopItem& tile) {
    // A second finger may have been down since before the tile was locked, or another purchase began.
    if (!tile.touchable || Popup::getInstance().shown()) {
        return;
    }
    // Locked before the payment starts, so that a touch during the wait for the server cannot buy
    // the item again.
    tile.lock();
    const auto onPaid = [this, &tile] { deliver(tile); };
    const Payment::Road road = Payment::roadFor(tile.price());
    if (road == Payment::Road::SocialPoints) {
        Payment::spendSocialPoints(tile.price(), tile.id(), *this, onPaid);
    } else if (road == Payment::Road::Gems && !User::userVo().guest()) {
        Payment::saveGemsSpent(tile.price(), *this, onPaid);
    } else if (road == Payment::Road::Gems) {
        // A guest pays in the local record without waiting for an answer. The save comes last and
        // so also takes in what the delivery changed in the record.
        Payment::takeGems(tile.price());
        onPaid();
        User::save();
    }
}

void Shop::deliver(ShopItem& tile) {
    Payment::playSound();
    // The payment has already changed the player record, and the box shows the new amounts from
    // here on.
    _currency->update();
    lockItems(tile.id());

    if (const std::optional<char> won = applyItem(tile.id())) {
        // The bubble appears on the tile when the overlay closes. Both the tile and the bubble
        // code are captured, since deliver has long returned by then.
        add<ItemPurchasedPopup>(tile.id(), won)->addEventListener(ItemPurchasedPopup::CLOSE, tile, [&tile, won] {
            tile.setupBubble(*won);
        });
    } else {
        tile.play();
    }
}

// Adds to the list without looking for the id first. An id may stand in it twice, as offSale only
// asks for a count above zero. Every tile is refreshed, locked or not.
void Shop::lockItems(int boughtId) {
    for (const Ref<ShopItem>& tile : _tiles) {
        if (excludes(boughtId, tile->id())) {
            Config::BOUGHT_ITEMS.push_back(tile->id());
            tile->lock();
        }
        tile->refresh();
    }
}

} // namespace vuzido
