/*
 * Greets a returning player on a card with a portrait and a gift text, and puts a bar with the
 * social points near the top of the screen. The card is laid out in its own units, while the bar
 * goes on _flatContent and scales its measures with asw().
 */
#include "game/screens/account/Welcome.h"

#include "game/data/Colors.h"
#include "game/player/RefererPortrait.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"
#include "game/shell/TextUtils.h"

namespace vuzido {
namespace {

constexpr Point BOX{569, 766};
constexpr double COLUMN = 256, COLUMN_WIDTH = 298;
constexpr double BAR_TOP = 20, PLUS_INSET = 30, POINTS_SIZE = 35;
constexpr Rgb BROWN = 0x804000;

void showGift(Card& card) {
    card.picture("Coin_Vector_TARVO4", {COLUMN + COLUMN_WIDTH / 2, 250}, 1.4);
    card.text({COLUMN, 356, COLUMN_WIDTH, 44}, "Here's a gift of", 32, BLACK);
    // The amount is part of the text and is not taken from Rewards, so a change there does not
    // reach it.
    card.text({COLUMN, 400, COLUMN_WIDTH, 52}, "5 Social Points", 38, Colors::MEDIUM_ORANGE);
    card.text({COLUMN, 452, COLUMN_WIDTH, 44}, "from", 32, BLACK);
    card.personsName({COLUMN, 496, COLUMN_WIDTH, 64}, "Odeline", 48);
    card.text({COLUMN, 564, COLUMN_WIDTH, 84}, "for playing\nthe game today!", 32, BLACK);
}

} // namespace

void Welcome::construct() {
    AppPop::construct();
    Card& card = *content->add<Card>(BOX);
    card.frame(Box::CREAM);
    card.picture("welcome/WelcomeBack_Text", {BOX.x / 2, 74});
    card.underlayAt(AccountArt::PORTRAIT).add<RefererPortrait>();
    showGift(card);
    card.button("ThankYouButton", {BOX.x / 2, BOX.y + 64}, closePop);
    addPointsBar();
}

void Welcome::addPointsBar() {
    Image& bar = *Layout::picture(*_flatContent, "Social_Point_Bar");
    // The bar has to be placed first, because the plus icon and the number are both positioned
    // from its bounds.
    Layout::centerAcross(bar, asw(BAR_TOP));
    Layout::place(*Layout::picture(*_flatContent, "Plus_Icon"), Anchor::CENTER,
                  Anchor::RIGHT.of(bar.bounds()) - Point{asw(PLUS_INSET), 0});
    // The points are read once, while the popup is built; a later change does not alter the number
    // shown.
    Layout::text(*_flatContent, bar.bounds(), std::to_string(User::socialPoint()),
                 TextUtils::format(asw(POINTS_SIZE), WHITE, {TextUtils::outline(BROWN, 6)}));
    _flattenAssets();
}

} // namespace vuzido
