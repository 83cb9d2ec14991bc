/*
 * Puts a message box over the island background, and its exits open another popup. The parameters
 * choose between a lone Try Again button and a Submit and Skip pair. The cross, Try Again and Skip
 * share retry(), while Submit opens REGISTER directly.
 */
#include "game/screens/account/ErrorPop.h"

#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/screens/common/Card.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"

namespace vuzido {
namespace {

constexpr Point BOX{560, 660};
constexpr double MIDDLE = BOX.x / 2, BUTTONS_Y = BOX.y - 10, BUTTON_SPREAD = 120;

} // namespace

ErrorPop::ErrorPop() {
    _backgroundTexture = "island_background";
}

void ErrorPop::construct() {
    AppPop::construct();
    const auto error = params().get<ErrorParams>();
    Card& card = *content->add<Card>(BOX);
    card.frame("gems_shop/Pop_up_Box");
    card.picture("error/penguin_mistake00", {MIDDLE, 232}, 1.2);
    card.text({30, 444, 500, 150}, error.message.empty() ? "Your Friend's Email\nis Incorrect" : error.message,
              TextUtils::format(42, BLACK));

    card.cross([this] { retry(); });
    if (error.buttons) {
        card.button("Submit_Button", {MIDDLE - BUTTON_SPREAD, BUTTONS_Y},
                    [] { PopManager::getInstance().open(Pops::REGISTER); });
        card.button("Skip_Button", {MIDDLE + BUTTON_SPREAD, BUTTONS_Y}, [this] { retry(); });
    } else {
        card.button("error/Try_Again_Button", {MIDDLE, BUTTONS_Y}, [this] { retry(); });
    }
}

void ErrorPop::retry() {
    cancelCallback();
    const auto error = params().get<ErrorParams>();
    // REGISTER needs both conditions: buttons were offered and no callback is waiting. With a
    // callback, or without buttons, the player returns to BONUS_CODE. Either way the callback
    // travels on in the new parameters.
    PopManager::getInstance().open(error.buttons && !error.callback ? Pops::REGISTER : Pops::BONUS_CODE,
                                   AccountParams{error.callback});
}

} // namespace vuzido
