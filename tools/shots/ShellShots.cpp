/*
 * Stages the gallery shots of what opens over the first page, such as the loader, dialogs and a
 * banner. overHome launches the game, runs the callback and passes a second, so a callback can
 * count on a launched game.
 */
#include "Shot.h"

#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/screens/common/ZGLoader.h"
#include "game/shell/GenericPopup.h"
#include "game/shell/Message.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"

namespace vuzido {

namespace {

/// A shot of something that opens over the first page.
Shot overHome(std::string name, Callback open) {
    return {std::move(name), [open = std::move(open)](GameDriver& game) {
                game.launch();
                open();
                game.pass(1000);
            }};
}

// The first entry does not go through overHome: it boots the game without launching it, and passes
// no time.
const ShotList SHELL({
    {"launch", [](GameDriver& game) { game.boot(); }},
    overHome("loader",
             [] {
                 PopManager::getInstance().open(Pops::LOADER);
                 StageQuery::first<ZGLoader>()->updatePourcent(60);
             }),
    overHome("message", [] { Popup::getInstance().show("Please check your\nconnection and\nrelaunch the game!"); }),
    overHome("dialog-log-out", User::disconnect),
    overHome("dialog-try-again", [] { GenericPopup::getInstance().show("", {}); }),
    overHome("banner", [] { Message::getInstance().show("Your progress is saved"); }),
});

} // namespace

} // namespace vuzido
