/*
 * Shows the referrer's portrait, a greeting in the referrer's name and the size of the
 * registration gift, with fireworks and a sharing button. It only announces the gift:
 * Register::connect() has credited it before this popup opens. The continue button calls
 * leaveFlow(), which the login and registration crosses use too.
 */
#include "game/screens/account/ThankYou.h"

#include "game/data/Colors.h"
#include "game/data/Rewards.h"
#include "game/player/RefererPortrait.h"
#include "game/player/User.h"
#include "game/screens/account/AccountArt.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr Point BOX{569, 766};
constexpr double COLUMN = 258, COLUMN_WIDTH = 292;
// Works out to {429, 830}: right of the card's middle, and 64 below its lower edge.
constexpr Point CONTINUE{BOX.x - 140, BOX.y + 64};

void showGreeting(Card& card) {
    card.text({COLUMN, 170, COLUMN_WIDTH, 116}, "Welcome to\nVuzido Gallant!\nMy name is", 30, BLACK);
    card.personsName({COLUMN, 286, COLUMN_WIDTH, 57}, toUpper(User::userVo().referrersPublicName()), 35);
    card.text({COLUMN, 346, COLUMN_WIDTH, 104}, "and I will be giving you\na number of Gifts throughout\nyour Journey!",
              30, BLACK);
}

void showGift(Card& card) {
    // Centred on the text column: 258 + 292 / 2 = 404.
    card.picture("Coin_Vector_TARVO4", {COLUMN + COLUMN_WIDTH / 2, 516});
    card.text({COLUMN, 580, COLUMN_WIDTH, 66}, "Here is a\nWelcoming Gift of", 26, BLACK);
    // The amounts are the same constants that Register::connect() credits, so the text follows
    // when they change.
    card.text({COLUMN, 648, COLUMN_WIDTH, 84},
              fmt::format("{} Social Points\nand {} Gems!", Rewards::REGISTER_SP, Rewards::REGISTER_GEMS), 33,
              Colors::MEDIUM_ORANGE);
}

} // namespace

ThankYou::ThankYou() {
    _backgroundTexture = "island_background";
}

void ThankYou::construct() {
    AppPop::construct();
    _fireworks();
    Card& card = *content->add<Card>(BOX);
    card.frame(Box::CREAM);
    card.picture("titles/Thank_You_for_Registering_Title", {BOX.x / 2, 86});
    card.underlayAt(AccountArt::PORTRAIT).add<RefererPortrait>();
    showGreeting(card);
    showGift(card);
    card.button("ThankYouButton", CONTINUE, [this] { leaveFlow(); });

    _setCurrency(false);
    _addSharingButton({ShareScreen::Register});
}

} // namespace vuzido
