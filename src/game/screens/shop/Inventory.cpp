/*
 * Builds the box that lists a player's items before a level, and uses one of them up on a tap. The
 * constructor makes the box; construct then fills it with the header, the scrolling list and the
 * two buttons, all placed from the bounds of that box. A tapped slot leads to use, which takes one
 * unit out of the player record, applies the item, and closes the popup at once or after the
 * overlay that shows a won bubble. The tutorial popup is paused from construct until destroy.
 */
#include "game/screens/shop/Inventory.h"

#include "game/data/Colors.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/ConstantesShop.h"
#include "game/player/User.h"
#include "game/screens/common/StarRow.h"
#include "game/screens/shop/InventorySlot.h"
#include "game/screens/shop/ItemPurchasedPopup.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/shell/Box.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"
#include "platform/display/controls/ScrollContainer.h"

namespace vuzido {
namespace {

constexpr Point BOX{550, 700};
// The middles of the header's rows, below the top of the box.
constexpr double RIBBON_Y = 10, LEVEL_Y = -6, STARS_Y = 98, HINT_Y = 160, HEADING_Y = 208;
constexpr double LEVEL_SIZE = 48, HINT_SIZE = 24, HEADING_SIZE = 38, ROW_HEIGHT = 60, STARS_WIDTH = 230;

constexpr double LIST_WIDTH = 520, LIST_HEIGHT = 440, LIST_TOP = 246, LIST_INSET = 10;
constexpr double SLOT_SCALE = 0.9, COLUMN_PITCH = 167, ROW_PITCH = 205;
// Six places are two full rows of three. Further slots start a third row, which the list scrolls
// to.
constexpr int COLUMNS = 3, VISIBLE_PLACES = 6;

constexpr double BUTTON_SIZE = 52, BUTTON_SCALE = 0.8, BUTTON_SPREAD = 120, BUTTON_GAP = 16;

bool ceilingFalls() {
    return Config::CURRENT_MODE == LevelVO::COMPRESSOR;
}

int starsWon() {
    return User::getCurrentCharacter().starsOn(User::currentWorld(), User::currentScene(), User::currentLevel());
}

// The number of children already in the list gives the next place, so nothing but slots and
// vacancies may be added there. With four children present, the next one gets row 1 and column 1:
// x = 10 + 167 = 177 and y = 205, both then scaled by asw.
void append(Sprite& list, Ref<DisplayObject> slot) {
    const int row = list.numChildren() / COLUMNS, column = list.numChildren() % COLUMNS;
    Scale::basedOnWidth(*slot, SLOT_SCALE);
    slot->setPosition(asw(LIST_INSET + column * COLUMN_PITCH), asw(row * ROW_PITCH));
    list.addChild(std::move(slot));
}

} // namespace

Inventory::Inventory() {
    _pop = Box::fitted(BOX, Box::PLAIN);
}

void Inventory::construct() {
    // Needs the matching resume in destroy, or the tutorial stays paused after the popup has gone.
    TutorialPopup::getInstance().pause();
    AppPop::construct();
    const Rect box = _pop->bounds();
    addHeader(box);
    addList(box);
    addButtons(box);
}

void Inventory::destroy() {
    TutorialPopup::getInstance().resume();
    AppPop::destroy();
}

void Inventory::addHeader(const Rect& box) {
    // Gives a point on the vertical middle line of the box, y units below its top edge. A negative
    // y, as for the level's number, lies above the edge.
    const auto row = [&box](double y) { return Anchor::TOP.of(box) + Point{0, asw(y)}; };
    const auto addText = [&](double y, const std::string& text, TextFormat format) {
        const auto field = Layout::text(*_flatContent, {0, 0, box.width, asw(ROW_HEIGHT)}, text, std::move(format));
        Layout::place(*field, Anchor::CENTER, row(y));
    };
    const TextFilters titleFilters = TextUtils::titleFilters(6, 40, 3);

    Layout::place(*Layout::picture(*_flatContent, "Ribbon"), Anchor::CENTER, row(RIBBON_Y));
    // Levels are counted from 0 in the player's state, so level 0 is shown as "LEVEL 1".
    addText(LEVEL_Y, "LEVEL " + std::to_string(User::currentLevel() + 1),
            TextUtils::format(asw(LEVEL_SIZE), WHITE, titleFilters));
    Layout::place(*content->add<StarRow>(starsWon(), asw(STARS_WIDTH)), Anchor::CENTER, row(STARS_Y));
    addText(HINT_Y, ceilingFalls() ? "Don't let the ceiling fall on you!" : "Clear all the bubbles for cleaner!",
            TextUtils::format(asw(HINT_SIZE), Colors::DARK_BLUE));
    addText(HEADING_Y, "YOUR INVENTORY:", TextUtils::format(asw(HEADING_SIZE), WHITE, titleFilters));
    // Comes after the last text, when the ribbon and the texts are all in _flatContent. The stars
    // were added to content instead.
    _flattenAssets();
}

void Inventory::addList(const Rect& box) {
    const ScrollBarStyle bar{.width = asw(10), .thumbLength = asw(100), .thumb = Color::of(Colors::DARK_BLUE)};
    const auto list = content->add<ScrollContainer>(asw(LIST_WIDTH), asw(LIST_HEIGHT), bar);
    Layout::align(*list, Anchor::TOP, box, {0, asw(LIST_TOP)});

    const std::vector<ShopItemVO>& items = Properties::getInstance().shopItems();
    // The id of an item is its index in shopItems. Items without a unit are skipped, so a slot's
    // place in the grid says nothing about its id, and the handler keeps the id itself.
    for (int id = 0; id < std::ssize(items); ++id) {
        if (const int quantity = User::userVo().unitsOf(id); quantity > 0) {
            const auto slot = make<InventorySlot>(id, items[static_cast<std::size_t>(id)], quantity);
            slot->tapped.connect(*this, [this, id] { use(id); });
            // Slow-down items act on the falling ceiling. In other modes the slot is still listed
            // with its count, but takes no touches.
            if (ConstantesShop::isSlowDown(id) && !ceilingFalls()) {
                slot->disable();
            }
            append(list->content(), slot);
        }
    }
    // Fills up to six places: two kinds of owned items get four vacancies, six or more get none.
    while (list->content().numChildren() < VISIBLE_PLACES) {
        append(list->content(), InventorySlot::vacancy());
    }
}

void Inventory::addButtons(const Rect& box) {
    const auto addAt = [&](int side, std::string_view text, const ShopLayout::ButtonLook& look, Callback action) {
        const auto button = content->addChild(ShopLayout::button(text, look, BUTTON_SIZE));
        Scale::basedOnWidth(*button, BUTTON_SCALE);
        // The top of the button hangs 16 units below the box, with its middle 120 units to the
        // left for side -1 and to the right for side 1.
        Layout::place(*button, Anchor::TOP, Anchor::BOTTOM.of(box) + Point{side * BUTTON_SPREAD, BUTTON_GAP} * asw());
        button->onTriggered(*this, std::move(action));
    };
    addAt(-1, "SHOP", ShopLayout::ORANGE, [] { PopManager::getInstance().open(Pops::INVENTORY_SHOP); });
    addAt(1, "PLAY", ShopLayout::GREEN, closePop);
}

void Inventory::use(int itemId) {
    // The order of the two tests matters. Away from the game page the first one ends the call, and
    // _used stays false. On the game page the exchange lets the first tap through and turns back
    // any later one, so one opening uses up one item at most.
    if (PageManager::getInstance().getCurrentId() != Pages::GAME || std::exchange(_used, true)) {
        return;
    }
    std::vector<int>& owned = User::userVo().inventory;
    // The inventory holds one entry for each unit, so a single entry is erased and not every
    // match. Using item 2 from {2, 5, 2} leaves {5, 2}.
    if (const auto unit = std::find(owned.begin(), owned.end(), itemId); unit != owned.end()) {
        owned.erase(unit);
    }
    // A value means that the item gave a bubble. The popup then stays open beneath the overlay
    // until that reports its close.
    if (const std::optional<char> won = ConstantesShop::applyItem(itemId)) {
        add<ItemPurchasedPopup>(itemId, won)->addEventListener(ItemPurchasedPopup::CLOSE, *this, closePop);
    } else {
        closePop();
    }
}

} // namespace vuzido
