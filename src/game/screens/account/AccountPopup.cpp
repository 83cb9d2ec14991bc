#include "game/screens/account/AccountPopup.h"

#include "game/data/OpenParams.h"
#include "game/data/Rewards.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"

namespace vuzido {

void AccountPopup::goOnTo(std::string_view popup) {
    PopManager::getInstance().open(popup, AccountParams{params().get<AccountParams>().callback});
}

void AccountPopup::leaveFlow() {
    if (const Callback callback = params().get<AccountParams>().callback) {
        callback();
    }
    // The callback may have opened a popup in this one's place, and that one must stay.
    if (displayed()) {
        closePop();
    }
}

void AccountPopup::giveBonusGems(Button& next) {
    next.visible = false;
    User::userVo().addGems(Rewards::BONUS_CODE_GEMS);
    _setCurrency(false);
    _addSavingText("Saving Gems...");
    User::save(*this, [this, &next] {
        _removeSavingText();
        next.visible = true;
    });
}

} // namespace vuzido
