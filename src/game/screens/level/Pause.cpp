/*
 * Offers three ways out of a paused level. Opening the box also pauses the tutorial, and each way
 * out must deal with that: resume() continues it, retry() clears it, and goBack() leaves for the
 * map.
 */
#include "game/screens/level/Pause.h"

#include "game/data/Config.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/screens/common/Column.h"
#include "game/screens/level/Game.h"

namespace vuzido {
namespace {

constexpr double BUTTONS_TOP = 110, BUTTON_GAP = 40;

} // namespace

Pause::Pause() {
    _pop = Box::fitted({500, 550}, Box::CREAM);
}

void Pause::construct() {
    AppPop::construct();
    TutorialPopup::getInstance().pause();
    addHeader("Title - game paused");
    _flattenAssets();

    Column column(*content, _pop->bounds());
    const auto addButton = [&](std::string_view picture, Callback action) {
        column.put(*Layout::button(*content, picture, *this, std::move(action))).gap(BUTTON_GAP);
    };
    column.gap(BUTTONS_TOP);
    addButton("Button back", [this] { goBack(); });
    addButton("Button Retry", retry);
    addButton("Button Resume", resume);
}

void Pause::goBack() {
    // In quick play the button does nothing and the box stays open.
    if (!Config::QUICK_PLAY) {
        leaveForMap(false);
    }
}

void Pause::retry() {
    // Cleared before nextLevel(), which opens the tutorial step of the restarted level; clearing
    // later would remove that step.
    TutorialPopup::getInstance().clear();
    closePop();
    if (Game* game = Game::current()) {
        game->nextLevel(Game::RETRY);
    }
}

void Pause::resume() {
    TutorialPopup::getInstance().resume();
    closePop();
}

} // namespace vuzido
