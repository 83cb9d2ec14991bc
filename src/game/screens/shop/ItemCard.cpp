/*
 * Assembles the common card of an item on sale from a flattened face and, above it, the clip and
 * the button that the derived class passes in.
 */
#include "game/screens/shop/ItemCard.h"

#include "game/screens/shop/Payment.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "game/shell/TextUtils.h"

namespace vuzido {
namespace {

constexpr Rect GEM_PRICE{40, 9, 46, 28}, POINT_PRICE{124, 9, 46, 28};
constexpr double PRICE_SIZE = 21;
constexpr Point TITLE{93, 66}, CLIP{93, 143}, BUTTON{93, 221};

} // namespace

// Members are initialised in the order of their declaration: _face first, then _clip and _button.
// Each adds itself as a child, so that order also stacks the clip and the button over the face.
ItemCard::ItemCard(int id, const ShopItemVO& item, Ref<DalloClip> clip, Ref<Button> button)
    : _clip(addChild(std::move(clip))), _button(addChild(std::move(button))), _id(id), _price(item.price) {
    name = "item" + std::to_string(id);
    useHandCursor = true;

    _face->add<Image>(Atlas::getShopTexture("Powerup_Box"));
    Layout::text(*_face, GEM_PRICE, std::to_string(Payment::inGems(_price)), TextUtils::format(PRICE_SIZE, WHITE));
    Layout::text(*_face, POINT_PRICE, std::to_string(_price), TextUtils::format(PRICE_SIZE, WHITE));
    Layout::place(*_face->addChild(ShopFactory::getTitle(item)), Anchor::CENTER, TITLE);
    // Has to follow the last addition to the face. The clip stays outside, so that it can still
    // play.
    _face->flatten();

    Layout::place(*_clip, Anchor::CENTER, CLIP);
    Layout::place(*_button, Anchor::CENTER, BUTTON);
}

} // namespace vuzido
