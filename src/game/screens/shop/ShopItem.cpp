/*
 * Builds a shop tile from a picture and a buy button, and passes the button's trigger on as BUY.
 * The constructor ends with refresh(), which greys the button and blocks touches when Payment
 * finds no road for the price. For a treasure, setupBubble() first freezes the clip through
 * endAnimation(), then lays the bubble over it.
 */
#include "game/screens/shop/ShopItem.h"

#include "game/board/view/QJXBubble.h"
#include "game/screens/shop/Payment.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/shell/Atlas.h"
#include "game/shell/ColorUtils.h"
#include "game/shell/HoverButton.h"
#include "game/shell/Layout.h"

namespace vuzido {
namespace {

constexpr double BUBBLE_SCALE = 0.8;
constexpr Point BUBBLE{93, 125};
/// The raised lid must stay clear of the title.
constexpr double OPEN_CHEST_SCALE = 0.92;
constexpr Point OPEN_CHEST{93, 151};

} // namespace

ShopItem::ShopItem(int id, const ShopItemVO& item)
    : ItemCard(id, item, ShopFactory::getPictureClip(item.img),
               make<HoverButton>(Atlas::getShopTexture("Buy_Bow_Button"))) {
    _face->touchable = false;
    _button->onTriggered(*this, [this] { dispatchEvent(BUY); });
    refresh();
}

void ShopItem::lock() {
    touchable = false;
    ColorUtils::applyGrey(*_button);
}

void ShopItem::unlock() {
    touchable = true;
    _button->filter = {};
}

void ShopItem::refresh() {
    if (Payment::roadFor(price()) == Payment::Road::None) {
        lock();
    }
}

void ShopItem::endAnimation() {
    // Frames count from 1, so totalFrames() is the last one.
    _clip->jumpAndStop(_clip->totalFrames());
}

void ShopItem::setupBubble(char code) {
    endAnimation();
    // Multiplies the present scale, so call setupBubble() once for a tile: a second call would
    // shrink the chest to about 0.85.
    _clip->setScale(_clip->scaleX * OPEN_CHEST_SCALE);
    Layout::place(*_clip, Anchor::CENTER, OPEN_CHEST);
    const auto bubble = add<QJXBubble>("won_bubble", CoreBubble::create(code));
    bubble->getGraph().setScale(BUBBLE_SCALE);
    bubble->touchable = false;
    Layout::place(*bubble, Anchor::CENTER, BUBBLE);
}

} // namespace vuzido
