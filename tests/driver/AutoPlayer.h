/// Plays the running level of a driven game by real touches, at a player's pace, and buys nothing.
///
///     LevelDriver(game).open({.world = 3});
///     const PlayedLevel played = AutoPlayer(game).playLevel();
#pragma once

#include "driver/GameDriver.h"
#include "driver/ShotPlanner.h"

namespace vuzido {

struct PlayedLevel final {
    enum class End {
        Won,
        Lost,
        Stuck ///< Neither won nor lost after far more shots than any level takes.
    };

    End end = End::Stuck;
    int score = 0;
    int shots = 0;
    double seconds = 0;

    bool won() const { return end == End::Won; }
};

class AutoPlayer final {
public:
    explicit AutoPlayer(GameDriver& game, Skill skill = Skill::expert(), std::uint64_t seed = 1)
        : _game(game), _shotMs(skill.shotMs), _planner(skill, seed) {}

    /// Plays until the level ends, and returns on that frame. No popup may be holding the level paused.
    PlayedLevel playLevel();
    /// Takes one shot, and waits until the next is due or the level has ended. A coach mark that asks for a touch
    /// takes the shot's, so a new player gets through the tutorial as well.
    void playShot();

private:
    GameDriver& _game;
    double _shotMs;
    ShotPlanner _planner;
    int _shots = 0;
};

} // namespace vuzido
