/*
 * Builds the announcement of a prize entry in one column: the player's full name, a penguin with
 * light behind it, and the number of entries. The number is read from the user when the popup is
 * built, so the save must have updated it by then.
 */
#include "game/screens/level/PrizeEntries.h"

#include "game/data/Colors.h"
#include "game/player/User.h"
#include "game/screens/common/Column.h"

#include <fmt/core.h>

namespace vuzido {

PrizeEntries::PrizeEntries() {
    _backgroundTexture = "pirate_background";
    _pop = Box::fitted({554.5, 670.5}, Box::PLAIN);
}

void PrizeEntries::construct() {
    AppPop::construct();
    addHeader("titles/Prize_Entr_Text");

    const UserVO& player = User::userVo();
    Column column(*_flatContent, _pop->bounds());
    column.gap(76).text("Congratulations!", 40).name(player.fullName, 45).text("You've just earned a Prize Entry!", 25);

    const auto penguin = Layout::picture(*_flatContent, "penguin_victory12");
    column.gap(14).put(*penguin).gap(20);
    // Needs the penguin in its final place, so it follows the put() above.
    addLightBehindText(penguin->bounds().center(), BurstColor::White, Colors::LIGHT_BLUE);

    column.text(fmt::format("Your total Prize Entries this week : {}", player.prizeEntries), 28).gap(10);
    column.text("Each Prize Entry gives you the chance\nto win a Prize!", 23);
    _flattenAssets();

    addBottomButton("Awesome_Button", closePop);
}

} // namespace vuzido
