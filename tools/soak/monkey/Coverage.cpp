/*
 * Keeps a count of inputs for each screen inside the job's tally, under a common prefix. Screens
 * are first listed with zero, then counted input by input, and the summed tally is finally reduced
 * to two totals.
 */
#include "soak/monkey/Coverage.h"

#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"

namespace vuzido::soak::Coverage {

namespace {

const std::string PREFIX = "inputs_on_";

} // namespace

void listScreens(Tally& tally) {
    for (const auto& [id, factory] : PageManager::getInstance().registered()) {
        // Leaves a count that is already there as it is.
        tally.try_emplace(PREFIX + id);
    }
    for (const auto& [id, factory] : PopManager::getInstance().registered()) {
        tally.try_emplace(PREFIX + id);
    }
}

void note(const GameDriver& game, Tally& tally) {
    // A popup lies over the page, so it gets the count when there is one.
    if (const std::string id = game.popup().empty() ? game.page() : game.popup(); !id.empty()) {
        ++tally[PREFIX + id];
    }
}

void summarise(Tally& tally) {
    int screens = 0, reached = 0;
    for (const auto& [name, inputs] : tally) {
        if (name.starts_with(PREFIX)) {
            ++screens;
            reached += inputs > 0 ? 1 : 0;
        }
    }
    if (screens > 0) {
        tally["screens"] = screens;
        tally["screens_reached"] = reached;
    }
}

} // namespace vuzido::soak::Coverage
