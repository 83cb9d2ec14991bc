#include "game/screens/prizes/Gift.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/screens/common/Card.h"
#include "game/shell/PopManager.h"

namespace vuzido {
namespace {

constexpr Point SIZE{554.5, 700}, TITLE{277, 14}, PANDA{277, 284}, BUTTON{277, 700}, PRIZES_BUTTON{277, 790};
constexpr Rect NAME{27, 80, 500, 58}, TOTAL{27, 436, 500, 72}, COUNT{27, 506, 500, 64}, REMINDER{27, 574, 500, 56};

} // namespace

void Gift::construct() {
    AppPop::construct();
    const UserVO& player = User::userVo();

    Card& card = *content->add<Card>(SIZE);
    card.frame(WHITE, Colors::DARK_BLUE);
    card.picture("prize/Welcome", TITLE);
    card.text(NAME, player.fullName, 45, Colors::DARK_BLUE);
    card.picture("prize/panda_victory06", PANDA);
    card.text(TOTAL, "Your total\nPrize Entries this week:", 28, Colors::DARK_BLUE);
    card.text(COUNT, std::to_string(player.prizeEntries), 52, Colors::MEDIUM_BLUE);
    card.text(REMINDER, "(Remember you win a prize entry\nwhen earn a total of 12 stars within the game)", 20,
              Colors::DARK_BLUE);

    card.button("Awesome_Button", BUTTON, closePop);
    if (!player.prizes.empty()) {
        card.button("prize/My_Prizes_Button", PRIZES_BUTTON, _showLastPrize);
    }
}

void Gift::_showLastPrize() {
    const PrizeVO& prize = User::userVo().prizes.back();
    if (prize.type == PrizeVO::GEMS || prize.type == PrizeVO::PHYSICAL) {
        PopManager::getInstance().open(prize.type == PrizeVO::GEMS ? Pops::PRIZE : Pops::PHYSICAL_PRIZE,
                                       PrizeParams{.prizeVo = prize, .history = true});
    }
}

} // namespace vuzido
