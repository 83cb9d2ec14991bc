/*
 * Lays out one card from the user data as it stands when the popup is built, with a button that
 * closes it and, for a player who has prizes, one that reopens the latest.
 */
#include "game/screens/prizes/Gift.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/shell/PopManager.h"
#include "platform/display/text/OutsideName.h"

namespace vuzido {
namespace {

constexpr Point SIZE{554.5, 700}, TITLE{277, 14}, PANDA{277, 284}, BUTTON{277, 700}, PRIZES_BUTTON{277, 790};
constexpr double NAME_Y = 109, TOTAL_Y = 472, COUNT_Y = 538, REMINDER_Y = 602;

} // namespace

void Gift::construct() {
    AppPop::construct();
    const UserVO& player = User::userVo();

    Card& card = *content->add<Card>(SIZE);
    card.frame(Box::PLAIN);
    card.picture("prize/Welcome", TITLE);
    card.line(NAME_Y, outsideName(player.fullName), 45, Colors::DARK_BLUE);
    card.picture("prize/panda_victory06", PANDA);
    card.line(TOTAL_Y, "Your total\nPrize Entries this week:", 28, Colors::DARK_BLUE);
    card.line(COUNT_Y, std::to_string(player.prizeEntries), 52, Colors::MEDIUM_BLUE);
    card.line(REMINDER_Y, "(Remember you win a prize entry\nwhen earn a total of 12 stars within the game)", 20,
              Colors::DARK_BLUE);

    card.button("Awesome_Button", BUTTON, closePop);
    // `_showLastPrize` takes the last element without a test of its own, so the button must not
    // exist for an empty list.
    if (!player.prizes.empty()) {
        card.button("prize/My_Prizes_Button", PRIZES_BUTTON, _showLastPrize);
    }
}

void Gift::_showLastPrize() {
    const PrizeVO& prize = User::userVo().prizes.back();
    // A prize that names no popup has nothing to open, and the press does nothing.
    if (!prize.popup().empty()) {
        // Without `history` the prize popup would mark, credit and save the prize again.
        PopManager::getInstance().open(prize.popup(), PrizeParams{.prizeVo = prize, .history = true});
    }
}

} // namespace vuzido
