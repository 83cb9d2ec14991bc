/*
 * Shows how a level ended, in a winning or a losing layout. The outcome comes in as ResultParams,
 * while the stars and score are read from the HUD. The closing action decides what follows:
 * retry() sends back Game::RETRY, the next button closes without it, and the button to the map
 * cancels the callback altogether. Static parts are collected in `_flatContent` and flattened once
 * either layout is done.
 */
#include "game/screens/level/Result.h"

#include "game/data/Constantes.h"
#include "game/data/NumberUtils.h"
#include "game/play/Character.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/RefererPortrait.h"
#include "game/player/User.h"
#include "game/screens/common/Column.h"
#include "game/screens/common/StarRow.h"
#include "game/screens/level/Game.h"
#include "game/shell/SnowFlake.h"
#include "game/shell/TextUtils.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr int CONFETTI_PIECES = 100;
constexpr double STARS_WIDTH = 390;
constexpr double BUTTON_GAP = 20, BUTTON_RISE = 19, CORNER_MARGIN = 10;

// From the top left of the box.
constexpr Point PORTRAIT_PLACE{10, 250};
// Relative to the box and unscaled, like the portrait's place; addGift() converts it.
constexpr Rect GIFT_AREA{170, 312, 380, 228};

constexpr char ALREADY_WON[] = "You already won Gems on this level.";
constexpr char NEED_MORE_STARS[] =
    "You must get more stars on this level to get Gems. Replay the level and get 3 Stars in order to win more Gems!\n\n"
    "Tips : Items in the shop will help you to get better scores.";

} // namespace

Result::Result() {
    _backgroundTexture = "island_background";
    _pop = Box::fitted({569, 648.5}, Box::CREAM);
}

void Result::construct() {
    AppPop::construct();
    if (const auto result = params().get<ResultParams>(); result.win) {
        buildWin(result);
    } else {
        buildLoss();
    }
    _flattenAssets();
    _setCurrency(false);
    // Anchored to the screen and not to the box; the negative inflation keeps it CORNER_MARGIN
    // away from the edges.
    Layout::align(*Layout::button(*content, "result/Back_to_World_Button", *this, [this] { leaveForMap(true); }),
                  Anchor::BOTTOM_RIGHT, ST::screen().inflated(-asw(CORNER_MARGIN)));
}

void Result::buildWin(const ResultParams& result) {
    TutorialPopup::getInstance().gotoStep(ConstantesTutorial::LVL_COMPLETE);
    const int stars = HUD::getInstance().stars();
    const bool perfect = stars == Constantes::MAX_STARS;
    // Fireworks need full stars now and fewer before. A repeated perfect score gets confetti, as
    // does any lesser win.
    celebrate(perfect && result.prevLevelStars < Constantes::MAX_STARS);

    Column column = addTitles("LEVEL CLEARED");
    content->add<RefererPortrait>(0.21, 0.31)->setPosition(_pop->bounds().topLeft() + PORTRAIT_PLACE * asw());
    const auto row = content->add<StarRow>(stars, asw(STARS_WIDTH));
    row->reveal();
    column.put(*row);
    addScore(column);
    addGift(result);
    addWinButtons();
    if (perfect) {
        _addSharingButton({ShareScreen::ThreeStars});
    }
}

void Result::buildLoss() {
    Column column = addTitles("LEVEL FAILED");
    addScore(column.picture("lose/blank_stars", 0.85));
    column.gap(-4).put(*addHero(Character::LOSE, 0.78));
    column.text("The Evil Sorcerer has defeated you!\nReplay the Level\nand have Your Revenge!", 25);
    // Unlike a win, a loss has no next button: the player can try again or go to the map.
    addBottomButton("lose/Try_Again_Button", [this] { retry(); });
}

// Returns the column so that the caller continues below the titles. The negative first gap starts
// the text above the box's top edge, on the title bar.
Column Result::addTitles(std::string_view verdict) {
    addHeader("result/Title_Bar");
    Column column(*_flatContent, _pop->bounds());
    // Levels count from 0, so level 6 is shown as "LEVEL 7".
    column.gap(-24).text(fmt::format("LEVEL {}", User::currentLevel() + 1), 42, WHITE,
                         TextUtils::titleFilters(6, 40, 3));
    column.gap(34).text(verdict, 60, WHITE, TextUtils::titleFilters());
    return column;
}

void Result::addScore(Column& column) {
    column.text(NumberUtils::addSeperator(HUD::getInstance().score(), ","), 40, WHITE,
                TextUtils::titleFilters(7, 40, 2));
}

void Result::celebrate(bool firstThreeStars) {
    if (firstThreeStars) {
        _fireworks();
        return;
    }
    const auto confetti = make<Sprite>();
    // Inserted at the index of the box, so the confetti falls behind it.
    addChildAt(confetti, getChildIndex(*_pop));
    for (int i = 0; i < CONFETTI_PIECES; ++i) {
        confetti->add<SnowFlake>()->setInitialProperties(ah(), aw());
    }
}

void Result::addGift(const ResultParams& result) {
    const Rect box = _pop->bounds();
    // Scales the area by asw() and moves it to the box's corner. With a scale of 2 and a box at
    // (30, 40), the left edge is 170 * 2 + 30 = 370 and the top 312 * 2 + 40 = 664.
    const Rect area = Matrix{asw(), 0, 0, asw(), box.x, box.y}.apply(GIFT_AREA);
    if (result.gemsWon <= 0) {
        // Tutorial wins keep `prevLevelStars` at 0, so they need the second test. Repeating 2
        // stars on a normal level pays nothing either, but more can still be won there, so the
        // other text appears.
        const bool alreadyWon = result.prevLevelStars == Constantes::MAX_STARS ||
                                (User::tutorialZone() && User::alreadyWonGems(User::currentLevel()));
        Layout::text(*_flatContent, area.inflated(-asw(10)), alreadyWon ? ALREADY_WON : NEED_MORE_STARS,
                     TextUtils::format(asw(25), BLACK));
        return;
    }
    const bool hasGiver = !User::userVo().guest();
    Column column(*_flatContent, area);
    // A guest sees no giver, and the larger gap moves the shorter text down.
    column.gap(hasGiver ? 14 : 38).text("Here's a special gift of", 30);
    addGems(column, "Small_Ruby", 1.5, result.gemsWon, hasGiver ? "from" : "");
    if (hasGiver) {
        addGiver(column, 40);
    }
    column.text("for your achievement", 30);
}

void Result::addWinButtons() {
    // Both buttons are placed from this point, each half a gap to its side, which centres the pair
    // under the box whatever their widths.
    const Point foot = Anchor::BOTTOM.of(_pop->bounds()) - Point{0, asw(BUTTON_RISE)};
    const Point halfGap{asw(BUTTON_GAP) / 2, 0};
    Layout::place(*Layout::button(*content, "result/Retry_Button", *this, [this] { retry(); }), Anchor::BOTTOM_RIGHT,
                  foot - halfGap);
    Layout::place(*Layout::button(*content, "result/Next_Button", *this, closePop), Anchor::BOTTOM_LEFT,
                  foot + halfGap);
}

void Result::retry() {
    // Set before closing, since this is the action that the opener's callback receives.
    backParams = Game::RETRY;
    closePop();
}

void Result::destroy() {
    // Done here and not in the buttons, so that the steps are marked whichever way the popup is
    // left, and after a loss too.
    TutorialPopup::getInstance().valid(ConstantesTutorial::WIN_3_STARS);
    TutorialPopup::getInstance().valid(ConstantesTutorial::LVL_COMPLETE);
    AppPop::destroy();
}

} // namespace vuzido
