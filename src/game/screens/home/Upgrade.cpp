/*
 * Puts together the notice of a newer version on a card and ends with its one button, which calls
 * into Links. Later pieces cover earlier ones, so the ribbon has to come before the title that is
 * written over it.
 */
#include "game/screens/home/Upgrade.h"

#include "game/player/Links.h"
#include "game/screens/common/Card.h"
#include "game/shell/Atlas.h"
#include "game/shell/CustomButton.h"
#include "game/shell/TextUtils.h"

namespace vuzido {

namespace {

constexpr char MESSAGE[] =
    "A new version of\nVuzido Gallant\nhas been released with\na number of exciting\nnew Features\nand Enhancements!";
constexpr Point BOX{570, 680};
constexpr double BOX_DROP = 20;
constexpr double TITLE_SIZE = 42, TEXT_SIZE = 35, BUTTON_TEXT_SIZE = 50;
constexpr double LION_SCALE = 0.95, ARROW_SCALE = 0.8, BUTTON_SCALE = 0.8;

// Places on the box of 570 by 680. The title begins at -42, above the box's top edge, and its
// middle is at 115 + 340 / 2 = 285, the same as the ribbon's and half the box's width.
constexpr Rect TITLE{115, -42, 340, 70}, TEXT{25, 74, 520, 280}, CALL{271, 410, 230, 100};
constexpr Point RIBBON{285, 10}, LION{151, 506}, ARROW{515, 512}, BUTTON{393, 574};

} // namespace

void Upgrade::construct() {
    Layout::backdrop(*this, Atlas::getCommonBackground("fairy_background"));
    Card& card = *add<Card>(BOX, BOX_DROP);
    card.frame("popups/Top_Registration_Box");
    card.picture("Ribbon", RIBBON);
    card.text(TITLE, "UPGRADE", TITLE_SIZE, WHITE, TextUtils::titleFilters(4, 40, 3, false));
    card.text(TEXT, MESSAGE, TEXT_SIZE, BLACK);
    card.picture("lion_victory07", LION, LION_SCALE);
    card.text(CALL, "Please\nupgrade now!", TEXT_SIZE, BLACK);
    card.picture("bonus_code/Arrow", ARROW, ARROW_SCALE);

    const auto button = card.add<CustomButton>("UPGRADE", "buttons/Green_Button", BUTTON_TEXT_SIZE);
    button->setScale(BUTTON_SCALE);
    Layout::place(*button, Anchor::CENTER, BUTTON);
    button->onTriggered(*this, Links::devuzoVadoduz);
}

} // namespace vuzido
