/*
 * Draws one owned item as a box with its title, clip, count and USE button, and turns touches on
 * it into the tapped signal. The whole slot listens, and follow compares where a touch began with
 * where it ended, to tell a tap from a scroll.
 */
#include "game/screens/shop/InventorySlot.h"

#include "game/screens/shop/CountBox.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/shell/ColorUtils.h"
#include "game/shell/Layout.h"
#include "platform/display/Shape.h"

namespace vuzido {
namespace {

constexpr double BORDER = 4, RADIUS = 16;
constexpr double TITLE_SCALE = 1.2, USE_SCALE = 0.45, USE_SIZE = 50;
constexpr Point TITLE{90, 36}, CLIP{90, 120}, COUNT{152, 156};
constexpr double TAP_SLOP = 10;

// The outline is drawn half a border inside BOX, 4 / 2 = 2 units on each side, so that the outer
// half of the line does not spill over the edge.
Ref<Shape> box() {
    auto shape = make<Shape>();
    shape->drawRoundRect(
        InventorySlot::BOX.inflated(-BORDER / 2), RADIUS,
        {.fill = Color::of(Colors::LIGHT_BLUE), .line = Color::of(Colors::DARK_BLUE), .lineWidth = BORDER});
    return shape;
}

} // namespace

InventorySlot::InventorySlot(int itemId, const ShopItemVO& item, int quantity) {
    name = "item" + std::to_string(itemId);
    useHandCursor = true;
    addChild(box());

    const auto title = addChild(ShopFactory::getTitle(item));
    title->setScale(TITLE_SCALE);
    Layout::place(*title, Anchor::CENTER, TITLE);
    Layout::place(*addChild(ShopFactory::getItemClip(itemId)), Anchor::CENTER, CLIP);
    add<CountBox>(quantity)->setPosition(COUNT);

    const auto use = addChild(ShopLayout::button("USE", ShopLayout::BLUE, USE_SIZE));
    use->setScale(USE_SCALE);
    // Centred on the bottom edge, so its lower half hangs out of the box. It has no handler of its
    // own; a tap on it counts as a tap on the slot.
    Layout::place(*use, Anchor::CENTER, Anchor::BOTTOM.of(BOX));

    onTouch(*this, [this](const TouchEvent& event) { follow(event.touch); });
}

Ref<DisplayObject> InventorySlot::vacancy() {
    const auto shape = box();
    shape->alpha = 0.25;
    return shape;
}

void InventorySlot::disable() {
    ColorUtils::applyGrey(*this);
    touchable = useHandCursor = false;
}

// Only the two ends of a touch count, not the way between them. If asw(10) is 10, an offset of (6,
// 8) has length 10 and is still a tap, while (6, 9) is about 10.8 and is not.
void InventorySlot::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _pressedAt = touch.global;
    } else if (touch.phase == TouchPhase::Ended && (touch.global - _pressedAt).length() <= asw(TAP_SLOP)) {
        tapped.emit();
    }
}

} // namespace vuzido
