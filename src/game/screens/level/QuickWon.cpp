/*
 * Shows the win message with the hero and a saving notice, and hides the shared popup background
 * so that the board stays visible. construct() and destroy() form a pair around that background.
 */
#include "game/screens/level/QuickWon.h"

#include "game/data/Config.h"
#include "game/play/Character.h"
#include "game/screens/common/Column.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"

namespace vuzido {

QuickWon::QuickWon() {
    _pop = Box::fitted({500, 500}, Box::PLAIN);
}

void QuickWon::construct() {
    AppPop::construct();
    PopManager::getInstance().getBackground().alpha = 0;
    // Moved before the column and the notice take their places from the box.
    _pop->y += asw(15);

    Column column(*content, _pop->bounds());
    column.gap(20).put(*content->addChild(TextUtils::title("YOU WON!", ah(), asw(80), asw(60))));
    column.gap(-30).put(*addHero(Character::WIN, 1.1));

    _addSavingText();
    Layout::align(*_tfSavingProgression, Anchor::BOTTOM, _pop->bounds());
}

void QuickWon::destroy() {
    // The background belongs to PopManager, so its alpha has to be put back for later popups.
    PopManager::getInstance().getBackground().alpha = Config::POPUP_ALPHA_BACKGROUND;
    AppPop::destroy();
}

} // namespace vuzido
