/// Plays levels in a driven game, by real touches.
///
///     LevelDriver level(game);
///     level.open({.layout = LevelDriver::rows({"0000110000"})});
///     level.load('1');
///     level.shootAt({5, 1});
#pragma once

#include "driver/GameDriver.h"
#include "game/board/model/Cell.h"
#include "game/play/RegularMode.h"

namespace vuzido {

class Game;

struct LevelChoice {
    static constexpr int TUTORIAL = -1;

    int world = 10;
    int scene = 0;
    int level = 0;
    int character = 0;
    /// Unless empty, it takes the place of the level's own, and the launcher deals no specials.
    std::string layout;
    /// With a layout: the seconds between two descents, or 0 for a board that stays put.
    double downSpeed = 0;
};

class LevelDriver final {
public:
    explicit LevelDriver(GameDriver& game) : _game(game) {}

    /// A layout from its first rows, filled up to twelve.
    static std::string rows(const std::vector<std::string_view>& first);

    /// Launches the game unless a page is shown, opens the level and gets it going. Outside the tutorial the player
    /// has seen every coach mark.
    void open(const LevelChoice& choice = {});
    /// Closes the offer of items that a level starts behind.
    void skipItems();
    /// Waits for the level's end to reach the result, passing any prize entry on the way.
    void awaitResult();

    Game& page() const;
    RegularMode& mode() const;
    const DiamondGrid& grid() const { return mode().grid(); }
    int score() const;

    /// Gives the ball in the launcher this code.
    void load(char code) const;
    /// Angles are in degrees, from -150 through straight up at -90 to -30.
    void aim(double degrees);
    /// Fires, and returns with the ball in flight.
    void fire(double degrees);
    /// Fires, and waits until the launcher has reloaded.
    void shoot(double degrees);
    /// An aim that lands in this cell after so many rebounds. Throws when there is none.
    double angleTo(Cell cell, int rebounds = 0) const;
    void shootAt(Cell cell, int rebounds = 0) { shoot(angleTo(cell, rebounds)); }

    /// These end the running level at once, by changing its board. `points` are added to the score first.
    void win(int points = 0);
    void winWithStars(int stars);
    void lose();

private:
    Point touchPoint(double degrees) const;

    GameDriver& _game;
};

} // namespace vuzido
