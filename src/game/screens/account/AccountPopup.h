/// What the popups of the account flow share. They hand one callback on, in `AccountParams`:
///
///     login > bonusCode (<> error) > congrats > register > thankYou
///
/// It runs once, when the player leaves the flow or reaches its end.
#pragma once

#include "game/screens/common/AppPop.h"
#include "game/screens/common/Card.h"

namespace vuzido {

class AccountPopup : public AppPop {
protected:
    /// Replaces this popup by the next of the flow.
    void goOnTo(std::string_view popup);
    /// Runs the flow's callback, then closes.
    void leaveFlow();

    /// Credits the bonus-code gift and saves it. `next` shows only once the save has been answered.
    void giveBonusGems(Button& next);
};

} // namespace vuzido
