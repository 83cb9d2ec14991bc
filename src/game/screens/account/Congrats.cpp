/*
 * Tells the player about the gift for the friend's email, credits it, and leads on to
 * registration.
 */
#include "game/screens/account/Congrats.h"

#include "game/data/Colors.h"
#include "game/data/Pops.h"

namespace vuzido {
namespace {

constexpr Point BOX{560, 680};
constexpr double MIDDLE = BOX.x / 2;
constexpr Point CHEST{MIDDLE, 262};

} // namespace

Congrats::Congrats() {
    _backgroundTexture = "fairy_background";
}

void Congrats::construct() {
    AppPop::construct();
    Card& card = *content->add<Card>(BOX);
    card.frame("gems_shop/Pop_up_Box");
    _addBrust({}, card.underlayAt(CHEST));
    card.picture("Congratulation", {MIDDLE, 82});
    card.picture("gems_shop/chest", CHEST, 1.2);
    card.text({30, 416, 500, 50}, "You have just received", 35, Colors::DARK_BLUE);
    card.picture("250Gems", {MIDDLE, 520});
    card.text({36, 568, 488, 60}, "for entering your Friend's Email!", 35, Colors::DARK_BLUE);

    // The gems are credited while the popup is being built, not when the button is pressed. The
    // button must exist first, since `giveBonusGems` hides it until the save is answered.
    giveBonusGems(*card.button("Awesome_Button", {MIDDLE, BOX.y + 60}, [this] { goOnTo(Pops::REGISTER); }));
}

} // namespace vuzido
