/*
 * Shows a closed chest, then opens it after a short delay and lets a bubble rise out of it. The
 * child order makes the effect: the clip comes first, then the bubble, then the front picture that
 * covers the bubble until it has risen.
 */
#include "game/screens/shop/TreasureChest.h"

#include "game/board/view/QJXBubble.h"
#include "game/screens/shop/ShopFactory.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

namespace vuzido {
namespace {

struct Look {
    std::string_view frames;
    std::string_view front;
    Point frontAt;
    /// How far above the bottom of the front picture the bubble lies.
    double bubbleRaise;
};

constexpr Look PINK{ShopFactory::PINK_CHEST, "animations/Pink_Treasure_Chest_Mask", {50, 120}, 60};
constexpr Look RED{ShopFactory::RED_CHEST, "animations/MASK", {0, 0}, 110};

constexpr double OPEN_AFTER_MS = 200;
constexpr double BUBBLE_X = 150, RISE = 150, RISE_DELAY = 1, RISE_SECONDS = 1.5;

const Look& lookOf(TreasureChest::Kind kind) {
    return kind == TreasureChest::Kind::Pink ? PINK : RED;
}

} // namespace

TreasureChest::TreasureChest(Kind kind, char bubble)
    : _clip(add<DalloClip>(Atlas::getShopTextures(lookOf(kind).frames), ShopFactory::CLIP_FPS)) {
    _clip->stopAtEnd();
    // Captures both arguments by value, since the constructor has returned when the timer fires.
    setTimeout(*this, OPEN_AFTER_MS, [this, kind, bubble] { open(kind, bubble); });
}

void TreasureChest::open(Kind kind, char code) {
    const Look& look = lookOf(kind);
    _clip->play();

    const auto bubble = add<QJXBubble>("treasure_bubble", CoreBubble::create(code));
    const auto front = add<Image>(Atlas::getShopTexture(look.front));
    front->setPosition(look.frontAt);

    bubble->clearScale();
    bubble->filter = GlowFilter{.blur = 14};
    // Reads the bounds of the front picture, so that picture must already have its position.
    Layout::place(*bubble, Anchor::CENTER, {BUBBLE_X, front->bounds().bottom() - look.bubbleRaise});
    // Y grows downwards, so subtracting RISE lifts the bubble; OutElastic overshoots the target
    // before it settles.
    tween(*bubble, RISE_SECONDS).to(bubble->y, bubble->y - RISE).delay(RISE_DELAY).ease(Ease::OutElastic);
}

} // namespace vuzido
