// How long a popup takes to come up.

#include "Figures.h"
#include "Measuring.h"

#include "game/shell/PopManager.h"
#include "shots/Shot.h"

namespace vuzido::bench {

namespace {

constexpr int RUNS = 7;

/// Closes the popup that is shown, so that its texts are forgotten, and times its opening anew.
double reopenMs(GameDriver& game, const std::string& id, const ScreenParams& params) {
    PopManager& popups = PopManager::getInstance();
    if (AbstractPopup* shown = popups.getCurrent()) {
        shown->cancelCallback();
        popups.close(false);
    }
    runFrame(game);
    runFrame(game);

    const double start = cpuMs();
    popups.open(id, params);
    runFrame(game);
    return cpuMs() - start;
}

} // namespace

/// The gallery of screens has every popup, filled as a player meets it.
double measureSlowestPopupMs() {
    double slowest = 0;
    for (const Shot& shot : ShotList::all()) {
        GameDriver game({.player = shot.player, .nativeSharing = shot.nativeSharing});
        shot.stage(game);
        const std::string id = game.popup();
        if (id.empty()) {
            continue;
        }
        const ScreenParams params = PopManager::getInstance().getCurrent()->params();
        std::vector<double> samples;
        for (int run = 0; run < RUNS; ++run) {
            samples.push_back(reopenMs(game, id, params));
        }
        note("{}: {:.2f} ms", shot.name, median(samples));
        slowest = std::max(slowest, median(samples));
    }
    return slowest;
}

} // namespace vuzido::bench
