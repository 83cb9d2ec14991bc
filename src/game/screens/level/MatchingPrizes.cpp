/*
 * Builds a congratulation from top to bottom with a Column: the player's name, a coin, the points,
 * and the referrer's name with the same number of points. It only displays the prize, which
 * LevelEndChain has credited before opening it.
 */
#include "game/screens/level/MatchingPrizes.h"

#include "game/data/Rewards.h"
#include "game/player/User.h"
#include "game/screens/common/Column.h"
#include "game/shell/Atlas.h"

#include <fmt/core.h>

namespace vuzido {

MatchingPrizes::MatchingPrizes() {
    _backgroundTexture = "pirate_background";
    // This box is a picture and not a fitted Box, so it is scaled here, before construct()
    // measures it.
    _pop = make<Image>(Atlas::getCommonTexture("gems_shop/Pop_up_Box"));
    Scale::basedOnWidth(*_pop);
}

void MatchingPrizes::construct() {
    AppPop::construct();
    addRibbon("Matching_Prizes", 0.85);

    const UserVO& player = User::userVo();
    Column column(*_flatContent, _pop->bounds());
    column.gap(108).text("CONGRATULATIONS!", 30).name(player.firstname, 40).gap(44);

    const auto coin = Layout::picture(*_flatContent, "Coin_Vector_TARVO4", 1.4);
    column.put(*coin).gap(44);
    // The coin's centre is known only after the column has placed it.
    addLightBehindText(coin->bounds().center(), BurstColor::White);

    column.text(fmt::format("You just won {} Social Points!", Rewards::FINISH_SCENE_SP), 25).gap(24);
    column.name(player.refererFirstName, 40);
    column.text(fmt::format("also won a Matching Prize of {} Social Points!", Rewards::FINISH_SCENE_SP), 24);
    // Comes after the last static item; the button below goes into `content` instead.
    _flattenAssets();

    addBottomButton("Awesome_Button", closePop);
    _setCurrency(false);
    _addSharingButton({ShareScreen::MatchingPrize});
}

} // namespace vuzido
