/*
 * Builds the whole tile in the constructor, from the box upwards, with the box's bounds as the
 * frame for what follows. Total and picture are there for each pack, while the struck-out reward
 * and the badge need a bonus. Flattening comes last, when all the children are in place.
 */
#include "game/screens/shop/InAppShopItem.h"

#include "game/data/Colors.h"
#include "game/data/NumberUtils.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Strings.h"

namespace vuzido {
namespace {

constexpr Rect NAME{16, 12, 154, 54};
constexpr double NAME_SIZE = 20, TOTAL_SIZE = 19, REWARD_SIZE = 14, RUBY_SCALE = 0.6, RUBY_GAP = 3;
constexpr double TOTAL_Y = 84, REWARD_Y = 104;
constexpr double PICTURE_HEIGHT = 100, PICTURE_LIFT = 18;
constexpr Point BADGE_SHIFT{0, -4};
constexpr Rgb STRUCK_GREY = 0x777777, STRIKE_RED = 0xFF0000;

// The empty frame grows to fit the text, so shrinking is turned off. Callers need the true width
// to centre the amount and to strike it out.
Ref<TextField> addAmount(Sprite& parent, int gems, double size, Rgb color) {
    TextFormat format = TextUtils::format(size, color);
    format.shrinkToFit = false;
    auto field = Layout::text(parent, {}, NumberUtils::addSeperator(gems, ",") + " Gems", std::move(format));
    field->setAutoSize(AutoSize::Both);
    return field;
}

} // namespace

// The parameter has been moved from by the time the body runs, so the body reads `_pack`.
InAppShopItem::InAppShopItem(GemShopVO pack) : _pack(std::move(pack)) {
    name = _pack.id;
    useHandCursor = true;
    const Rect box = add<Image>(Atlas::getCommonTexture("gems_shop/Box"))->bounds();
    const GlowFilter outline{.color = Colors::DARK_BLUE, .blur = 4, .strength = 50};
    Layout::text(*this, NAME, toUpper(_pack.name), TextUtils::format(NAME_SIZE, Colors::LIGHT_BLUE, {outline}));
    addTotal(box);
    addPicture(box);
    if (_pack.bonus > 0) {
        addStruckReward(box);
        // The number is part of the picture's name: a bonus of 25 asks for "+25", so a new value
        // needs a picture of its own.
        const auto badge = add<Image>(Atlas::getCommonTexture("gems_shop/+" + std::to_string(_pack.bonus)));
        Layout::align(*badge, Anchor::BOTTOM_RIGHT, box, BADGE_SHIFT);
    }
    flatten();
}

void InAppShopItem::addTotal(const Rect& box) {
    // Ruby and amount share a sprite, so that the pair is centred as one however many digits the
    // number has.
    const auto line = add<Sprite>();
    const auto ruby = line->add<Image>(Atlas::getCommonTexture("Small_Ruby"));
    ruby->setScale(RUBY_SCALE);
    Layout::place(*addAmount(*line, _pack.total, TOTAL_SIZE, Colors::DARK_BLUE), Anchor::LEFT,
                  Anchor::RIGHT.of(ruby->bounds()) + Point{RUBY_GAP, 0});
    Layout::place(*line, Anchor::CENTER, {box.center().x, TOTAL_Y});
}

void InAppShopItem::addStruckReward(const Rect& box) {
    const Point middle{box.center().x, REWARD_Y};
    const auto reward = addAmount(*this, _pack.reward, REWARD_SIZE, STRUCK_GREY);
    Layout::place(*reward, Anchor::CENTER, middle);
    // Takes the width of the finished text and is added after it, so the line runs across the
    // amount from end to end.
    Layout::place(*add<Quad>(reward->width(), 1, STRIKE_RED), Anchor::CENTER, middle);
}

void InAppShopItem::addPicture(const Rect& box) {
    const auto picture = add<Image>(Atlas::getCommonTexture(textureID()));
    Scale::scaleClip(*picture, box.width, PICTURE_HEIGHT);
    // Aligned by the foot, so pictures of different heights stand on one level, 18 above the
    // bottom of the box.
    Layout::align(*picture, Anchor::BOTTOM, box, {0, -PICTURE_LIFT});
}

} // namespace vuzido
