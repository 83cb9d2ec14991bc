/// Random input that gets somewhere: most touches go to something that listens, and forms get values that may pass.
#pragma once

#include "driver/GameDriver.h"

namespace vuzido {
class TextInput;
}

namespace vuzido::soak {

class Hands final {
public:
    Hands(GameDriver& game, Random& random) : _host(game.host()), _random(random) {}

    /// Makes one touch, gesture or key stroke, and says which.
    std::string act();

private:
    std::string tap();
    std::string tapAnywhere();
    std::string tapTwice();
    std::string tapWithTwoFingers();
    std::string holdOrLetGo();
    std::string drag();
    std::string hover();
    std::string scroll();
    std::string pressKey();
    std::string typeRubbish();
    std::string fillIn(const TextInput& field);

    Point anywhere();
    /// A point at which a touch reaches a listener.
    Point target();
    void finger(int id, TouchPhase phase, Point point);

    HeadlessHost& _host;
    Random& _random;
    /// Where a finger rests while the others go on.
    std::optional<Point> _held;
};

} // namespace vuzido::soak
