/*
 * Describes shots of the world map: for a new player, for one with many levels won, and at each
 * step of the tutorial. Every stage launches the game, prepares progress if it needs any, opens
 * the map and then taps its way to an island, a scene or the level circle. Progress has to be in
 * place before the map opens.
 */
#include "Shot.h"

#include "driver/MapSteps.h"
#include "game/data/Constantes.h"
#include "game/data/ConstantesWorlds.h"
#include "game/data/Debug.h"
#include "game/player/User.h"

namespace vuzido {

namespace {

using namespace MapSteps;

/// A player some way into the game, with every world open.
void openMapOfVeteran(GameDriver& game) {
    game.launch();
    Debug::UNLOCK_ALL_WORLDS = true;
    for (const std::string_view key : Config::WORLDS_NAME) {
        for (int level = 0; level < (ConstantesWorlds::isNewWorld(key) ? 12 : 4); ++level) {
            // New worlds get 12 wins and the others 4. Dividing by MAX_LEVELS splits the running
            // number into two indices, and the last argument cycles through 3, 2, 1, so four wins
            // give 3, 2, 1, 3.
            win(key, level / Constantes::MAX_LEVELS, level % Constantes::MAX_LEVELS, 3 - level % 3);
        }
    }
    // Must follow the wins, as the power level is derived from the stars they brought.
    User::switchLevel(User::setPowerLevel(User::getCurrentCharacter().stars()));
    openMap(game);
}

std::vector<Shot> islandShots() {
    std::vector<Shot> shots;
    for (const std::string_view key : Config::WORLDS_NAME) {
        // Each shot repeats the whole preparation, so none depends on another having run.
        shots.push_back({"island-" + std::string(key), [key](GameDriver& game) {
                             openMapOfVeteran(game);
                             tapIsland(game, key);
                         }});
    }
    return shots;
}

// The touches add up: 0 leaves the map untouched, 1 taps the island, and 2 taps the island and
// then its first scene.
Shot tutorialShot(std::string name, int touches) {
    return {std::move(name), [touches](GameDriver& game) {
                game.launch();
                openMap(game, MapParams{.tutorial = true});
                if (touches > 0) {
                    tapIsland(game, "mountain");
                }
                if (touches > 1) {
                    tapScene(game, 0);
                }
            }};
}

const ShotList ISLANDS(islandShots());

const ShotList MAP({
    {"map-new-player",
     [](GameDriver& game) {
         game.launch();
         openMap(game);
     }},
    {"map-locked-world",
     [](GameDriver& game) {
         game.launch();
         openMap(game);
         tapIsland(game, "pirate");
         // The pointer moves to a second island only after the locked one was tapped. Its position
         // can be asked for only while the map is open.
         game.host().hover(island("mountain").getGlobalPosition());
     }},
    {"map-all-open", openMapOfVeteran},
    {"map-level-circle",
     [](GameDriver& game) {
         openMapOfVeteran(game);
         tapIsland(game, "mountain");
         tapScene(game, 1);
     }},
    tutorialShot("map-tutorial-island", 0),
    tutorialShot("map-tutorial-scene", 1),
    tutorialShot("map-tutorial-level", 2),
});

} // namespace

} // namespace vuzido
