/// One monkey at one game: its input, and between inputs all that happens to a player.
#pragma once

#include "soak/Job.h"
#include "soak/monkey/Hands.h"
#include "soak/monkey/Invariants.h"
#include "soak/monkey/Setting.h"

namespace vuzido::soak {

class Session final {
public:
    Session(int turn, std::uint64_t seed, Tally& tally, bool trace);

    /// Throws when an invariant breaks.
    void play(int inputs);

private:
    void input();
    void wait(double milliseconds);
    void escapeDeadEnds();

    void pauseBriefly();
    void linger();
    void paint();
    void endLevel();
    void closeSheets();
    void goToBackground();
    void restart();
    void receiveGifts();
    void openUnlinkedScreen();

    void note(std::string_view deed) const;

    Tally& _tally;
    bool _trace;
    Random _random;
    Setting _setting;
    GameDriver _game;
    Hands _hands{_game, _random};
    Invariants _invariants;
};

} // namespace vuzido::soak
