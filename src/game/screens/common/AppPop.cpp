/*
 * Builds a popup's layers when it is shown and disposes of them when it is hidden. show() lets the
 * base take the parameters before the virtual construct() runs, because construct() reads them;
 * hide() goes the other way round, destroy() first and the base's hide() last. The helpers below
 * add shared decorations and need the layers that construct() makes. The currency bar goes into
 * `content`, while the saving text and the share button go straight onto the popup and so lie
 * above the layers already there.
 */
#include "game/screens/common/AppPop.h"

#include "game/board/view/BubbleTint.h"
#include "game/player/User.h"
#include "game/screens/common/CurrencyBox.h"
#include "game/screens/common/sharing/SharingPopup.h"
#include "game/shell/Atlas.h"
#include "game/shell/ParticlesUtils.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

namespace vuzido {

namespace {

constexpr double CURRENCY_TOP = 20, CURRENCY_MARGIN = 8;
constexpr double FIREWORK_SECONDS = 0.5;
constexpr double SAVING_HEIGHT = 100, SAVING_SIZE = 42, SAVING_OUTLINE = 6;
constexpr double SHARE_MARGIN = 10;

} // namespace

void AppPop::show(const ScreenParams& params, BackFunction backFunction, std::string backArgument) {
    AbstractPopup::show(params, std::move(backFunction), std::move(backArgument));
    construct();
}

void AppPop::hide() {
    destroy();
    AbstractPopup::hide();
}

void AppPop::destroy() {
    removeChildren(true);
    AbstractPopup::destroy();
}

void AppPop::construct() {
    const auto ground = add<Sprite>();
    ground->touchable = false;
    if (!_backgroundTexture.empty()) {
        Layout::backdrop(*ground, Atlas::getCommonBackground(_backgroundTexture));
    }
    // Adding the box here, between the ground and `_flatContent`, is what fixes its depth, so
    // `_pop` has to be set before show().
    if (_pop) {
        Layout::align(*addChild(_pop), Anchor::CENTER, ST::screen());
    }
    _flatContent = add<Sprite>();
    content = add<Sprite>();
}

void AppPop::_flattenAssets() {
    _flatContent->flatten();
    _flatContent->touchable = false;
}

void AppPop::_setCurrency(bool showPlus) {
    _currency = content->add<CurrencyBox>(showPlus);
    // Shrinks before centring, since the centred position depends on the final width.
    Layout::shrinkToWidth(*_currency, ah() - 2 * asw(CURRENCY_MARGIN));
    Layout::centerAcross(*_currency, asw(CURRENCY_TOP));
}

void AppPop::_fireworks() {
    if (!_firework) {
        _firework = ParticlesUtils::getFirework();
        // Index 1 is just above the ground, which construct() put at 0, and below the box. A call
        // before construct() would find no ground to lie on.
        addChildAt(_firework, 1);
    }
    Random& random = randomSource();
    const Color color = bubbleTint(random.pick(BubbleType::REGULAR));
    const Point place{random.between(0, ah()), random.between(0, aw())};
    ParticlesUtils::init(*_firework, place.x, place.y, color);
    _firework->start(FIREWORK_SECONDS);

    // The timer calls this method again, so one call keeps the bursts going. Cancelling first
    // means that a second call from outside replaces the pending timer instead of starting another
    // chain beside it. The delay equals the burst's 0.5 seconds, so the one particle system is
    // moved and recoloured as its last emission ends.
    _nextFirework.cancel();
    _nextFirework = setTimeout(*this, FIREWORK_SECONDS * 1000, [this] { _fireworks(); });
}

void AppPop::_addSavingText(std::string_view message) {
    _removeSavingText();
    _tfSavingProgression =
        Layout::text(*this, {0, aw() - asw(SAVING_HEIGHT), ah(), asw(SAVING_HEIGHT)}, message,
                     TextUtils::format(asw(SAVING_SIZE), BLACK, {TextUtils::outline(WHITE, SAVING_OUTLINE)}));
}

void AppPop::_removeSavingText() {
    // The field is emptied before the text goes, so a second call finds null and does nothing.
    if (const auto text = std::exchange(_tfSavingProgression, nullptr)) {
        text->removeFromParent(true);
    }
}

void AppPop::_addSharingButton(ShareTopic topic) {
    if (!User::loggedIn()) {
        return;
    }
    const auto button = Layout::button(*this, "buttons/Share_Button", *this, [this, topic = std::move(topic)] {
        // A second press replaces the dialog instead of stacking another on it.
        if (_sharing) {
            _sharing->removeFromParent(true);
        }
        _sharing = add<SharingPopup>(topic);
    });
    // The negative inflation shrinks the screen's rectangle by 10 units a side, which keeps the
    // button off the edges.
    Layout::align(*button, Anchor::BOTTOM_LEFT, ST::screen().inflated(-asw(SHARE_MARGIN)));
}

void AppPop::_addBrust(Point position, Sprite& container, BurstColor color) {
    container.add<LightBurst>(color)->setPosition(position);
}

} // namespace vuzido
