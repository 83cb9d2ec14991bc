/// One picture of the gallery: how to bring the game to a screen. Each feature lists its own in a file here:
///
///     const ShotList HOME({{"home", [](GameDriver& game) { game.launch(); }}});
#pragma once

#include "driver/GameDriver.h"

namespace vuzido {

struct Shot {
    std::string name;
    /// Gets a game that has not been launched yet. The picture is taken when it returns.
    std::function<void(GameDriver&)> stage;
    /// The 600 by 800 picture is the web's release build, which has no guests; a guest there gets a development build.
    Player player = Player::Member;
    /// For a screen that the web's release build does not have.
    bool devOnWeb = false;
    bool nativeSharing = false;
};

class ShotList final {
public:
    explicit ShotList(const std::vector<Shot>& shots) { all().insert(all().end(), shots.begin(), shots.end()); }

    static std::vector<Shot>& all() {
        static std::vector<Shot> shots;
        return shots;
    }
};

} // namespace vuzido
