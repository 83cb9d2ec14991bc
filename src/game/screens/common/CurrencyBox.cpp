/*
 * Lays out the bars first, then a text field over each, and lets update() fill in the numbers from
 * User. The "+" opens the shop and tells listeners of the box through two events, one on going and
 * one on leaving.
 */
#include "game/screens/common/CurrencyBox.h"

#include "game/data/Config.h"
#include "game/data/MemoryTracker.h"
#include "game/data/NumberUtils.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/Layout.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"
#include "platform/logger/Log.h"

namespace vuzido {

namespace {

constexpr int DIGITS = 5;
constexpr double TEXT_FRAME = 300, TEXT_SIZE = 35, TEXT_DROP = 5, TEXT_OUTLINE = 7;
/// The part of the frame between the bar's emblem and its "+", which a long count shrinks to.
constexpr double TEXT_ROOM = 150;
constexpr Rgb OUTLINE_COLOR = 0x804000;
constexpr double PLUS_SCALE = 1.2, PLUS_INSET = 70;
constexpr double ROW_GAP = 2;
constexpr Point COLUMN_OFFSET{10, 20};

} // namespace

CurrencyBox::CurrencyBox(bool showPlus, bool columnDisplay, bool showSocialPoints) {
    MemoryTracker::track(*this, "CurrencyBox");
    const Rect gemBar = Layout::picture(*this, "Gem_Bar")->bounds();
    // A distribution build outside mobile mode gets no "+", even when the caller asks for one.
    if (showPlus && (Application::MOBILE_MODE || !Config::DISTRIBUTION)) {
        addPlus(gemBar);
    }
    _gems = addCount(gemBar, gemBar.x);

    if (showSocialPoints) {
        const auto pointBar = Layout::picture(*this, "Social_Point_Bar");
        pointBar->setPosition(columnDisplay ? Anchor::BOTTOM_LEFT.of(gemBar) + COLUMN_OFFSET * asw()
                                            : Point{gemBar.right() + asw(ROW_GAP), 0});
        // The bar must already be in its place, since its bounds are read here. This count's
        // 300-unit frame is measured back from the bar's right edge, whereas the gem count's
        // starts at the left edge.
        _socialPoints = addCount(pointBar->bounds(), pointBar->bounds().right() - asw(TEXT_FRAME));
    }
    // The fields were made with empty texts, so this first call gives them their numbers.
    update();
}

void CurrencyBox::update() {
    _gems->setText(NumberUtils::numberFormat(User::userVo().gems, DIGITS));
    // Null when the box was built without social points.
    if (_socialPoints) {
        _socialPoints->setText(NumberUtils::numberFormat(User::socialPoint(), DIGITS));
    }
}

Ref<TextField> CurrencyBox::addCount(const Rect& bar, double left) {
    // Centres the 150 units of room within the 300-unit frame: the text area starts (300 - 150) /
    // 2 = 75 units after `left` and ends at 225.
    const Rect frame{left + asw(TEXT_FRAME - TEXT_ROOM) / 2, bar.y + asw(TEXT_DROP), asw(TEXT_ROOM), bar.height};
    return Layout::text(*this, frame, "",
                        TextUtils::format(asw(TEXT_SIZE), WHITE, {TextUtils::outline(OUTLINE_COLOR, TEXT_OUTLINE)}));
}

void CurrencyBox::addPlus(const Rect& bar) {
    const auto openPacks = [this] {
        log("go to money exchange");
        // GOTO_GEMSHOP goes out once open() has returned; LEAVE_GEMSHOP waits in the callback that
        // is handed to it.
        PopManager::getInstance().open(Pops::INAPP_SHOP, {}, {*this, [this] { dispatchEvent(LEAVE_GEMSHOP); }});
        dispatchEvent(GOTO_GEMSHOP);
    };
    // The icon's left edge lands 70 units inside the bar's right edge.
    Layout::place(*Layout::button(*this, "Plus_Icon", *this, openPacks, PLUS_SCALE), Anchor::LEFT,
                  Anchor::RIGHT.of(bar) - Point{asw(PLUS_INSET), 0});
}

} // namespace vuzido
