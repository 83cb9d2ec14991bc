/*
 * Shows each shop item as a card with the owned count, and sells units of it for gems or social
 * points. A touch goes to buy, which asks Payment for the currency; both currencies end in
 * deliver, which adds the unit to the player record, saves it and then opens the inventory.
 * Config::LAST_POPUP is set at the end of construct, and play, openInventory and abandonLevel
 * clear it before they leave.
 */
#include "game/screens/shop/InventoryShop.h"

#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/player/User.h"
#include "game/screens/shop/CountBox.h"
#include "game/screens/shop/ItemCard.h"
#include "game/screens/shop/Payment.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/shell/Atlas.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"

namespace vuzido {
namespace {

constexpr double TITLE_SIZE = 42, BUTTON_SIZE = 50, TWO_LINES_SIZE = 28;
constexpr double GET_MORE_SCALE = 0.5;
constexpr Point COUNT{154, 176};

Ref<Button> getMoreButton() {
    const auto button = ShopLayout::button("GET MORE", ShopLayout::GREEN, BUTTON_SIZE);
    button->setScale(GET_MORE_SCALE);
    return button;
}

// The count is read once, when the card is built. A purchase does not update it, because a
// successful save leads on to the inventory popup.
class Slot final : public ItemCard {
public:
    Slot(int id, const ShopItemVO& item) : ItemCard(id, item, ShopFactory::getItemClip(id), getMoreButton()) {
        add<CountBox>(User::userVo().unitsOf(id))->setPosition(COUNT);
    }
};

void play() {
    Config::LAST_POPUP.clear();
    AbstractPopup::closePop();
}

void openInventory() {
    Config::LAST_POPUP.clear();
    PopManager::getInstance().open(Pops::INVENTORY);
}

// The close callback is held back before the page changes, as the player goes back to the map of
// the current world and not into the level.
void abandonLevel() {
    Config::LAST_POPUP.clear();
    PopManager::getInstance().preventCloseCallback();
    PageManager::getInstance().open(Pages::MAP, MapParams{.world = User::currentWorld()});
}

} // namespace

InventoryShop::InventoryShop() {
    _backgroundTexture = "island_background";
}

void InventoryShop::construct() {
    AppPop::construct();
    ShopLayout::addTitle(*content, "MAGIC BOOSTS INVENTORY", TITLE_SIZE);
    addSlots();
    addButtons();
    _setCurrency();
    Config::LAST_POPUP = Pops::INVENTORY_SHOP;
}

void InventoryShop::addSlots() {
    const std::vector<ShopItemVO>& items = Properties::getInstance().shopItems();
    // The id counts along with the items and serves as both item id and tile position. It goes up
    // inside the placeTile call, so the slot has to be made before that line.
    for (int id = 0; const ShopItemVO& item : items) {
        Slot& slot = *content->add<Slot>(id, item);
        ShopLayout::placeTile(slot, id++, static_cast<int>(items.size()));
        // The handler keeps a reference to the slot, which content owns. A slot must therefore not
        // be taken out of content while a payment for it is running.
        slot.onTouchEnded(*this, [this, &slot] { buy(slot); });
    }
}

void InventoryShop::addButtons() {
    const auto addAt = [this](int side, const Ref<Button>& button, Callback action) {
        ShopLayout::placeAtFoot(*content->addChild(button), side);
        button->onTriggered(*this, std::move(action));
    };
    addAt(1, ShopLayout::button("PLAY", ShopLayout::BLUE, BUTTON_SIZE), play);
    // With an empty inventory there is nothing to go back to, so the left button leads to the
    // world map instead.
    if (User::userVo().inventory.empty()) {
        addAt(-1, make<Button>(Atlas::getCommonTexture("buttons/Back_to_World")), abandonLevel);
    } else {
        addAt(-1, ShopLayout::button("BACK\nTO INVENTORY", ShopLayout::ORANGE, TWO_LINES_SIZE), openInventory);
    }
}

void InventoryShop::buy(ItemCard& slot) {
    // A second finger may have been down since before another purchase began.
    if (Popup::getInstance().shown()) {
        return;
    }
    slot.touchable = false;
    switch (Payment::roadFor(slot.price())) {
    case Payment::Road::Gems:
        // Takes the gems without saving. The save in deliver then stores the price and the new
        // unit together.
        Payment::takeGems(slot.price());
        deliver(slot.id());
        break;
    case Payment::Road::SocialPoints:
        // Here the unit is handed over after the server has agreed, and not before.
        Payment::spendSocialPoints(slot.price(), slot.id(), *this, [this, &slot] { deliver(slot.id()); });
        break;
    case Payment::Road::None:
        // Social points are no way to pay for a guest, so the message leaves them out.
        Popup::getInstance().show(User::userVo().guest() ? "You don't have enough Gems!"
                                                         : "You don't have enough Gems or Social Points!");
        break;
    }
}

// Expects the price to be paid already. Each unit is an entry of its own, so buying item 3 twice
// adds 3 two times, and unitsOf can count them. The inventory opens from the save's callback, so a
// refused save does not lead there.
void InventoryShop::deliver(int itemId) {
    Payment::playSound();
    User::userVo().inventory.push_back(itemId);
    Payment::savePurchase(*this, openInventory);
}

} // namespace vuzido
