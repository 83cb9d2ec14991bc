/*
 * Adds the gallery shots of the menu pages to the shared list, which the static ShotList does
 * while it is constructed.
 */
#include "Shot.h"

#include "game/data/Pages.h"
#include "game/shell/PageManager.h"

namespace vuzido {

namespace {

constexpr double ENTRANCE_MS = 2500;

void open(GameDriver& game, std::string_view page) {
    game.launch();
    PageManager::getInstance().open(page);
    game.pass(ENTRANCE_MS);
}

Shot pageShot(std::string name, std::string_view page, Player player = Player::Member) {
    // Only the view is captured, so page must refer to text that still exists when the shot is
    // staged.
    return {std::move(name), [page](GameDriver& game) { open(game, page); }, player};
}

const ShotList MENU({
    pageShot("home", Pages::HOME),
    pageShot("home-guest", Pages::HOME, Player::Guest),
    pageShot("characters", Pages::CHARACTER_SELECTION),
    {"characters-progress",
     [](GameDriver& game) {
         open(game, Pages::CHARACTER_SELECTION);
         for (const DisplayObject* tab : game.pictures("Tab left")) {
             // The point is in the tab's own coordinates, so one offset serves wherever a tab
             // stands.
             game.tap(tab->localToGlobal({380, 22}));
         }
     }},
    pageShot("guide", Pages::TUTORIAL),
    pageShot("upgrade", Pages::UPGRADE),
    pageShot("message-center", Pages::MESSAGE_CENTER),
});

} // namespace

} // namespace vuzido
