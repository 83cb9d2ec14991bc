/// What follows a level: a win is paid and saved, the finished board stays in view for a moment, and then come the
/// popups that apply, one after the other, the result last. Dropping the chain stops it.
#pragma once

#include "game/screens/level/LevelOutcome.h"
#include "platform/runtime/Signal.h"

namespace vuzido {

class LevelEndChain final : public Owner {
public:
    explicit LevelEndChain(LevelOutcome outcome);

    void start();

    /// The save has answered and the moment has passed: the popups begin.
    Signal<> waitOver;
    /// The result popup has closed, with this action.
    Signal<std::string_view> finished;

private:
    void endWait();
    void showBubbleUpgrade();
    void showMatchingPrize();
    void showPrizeEntries();
    void showResult();
    void showIf(bool applies, std::string_view popup, void (LevelEndChain::*next)());

    LevelOutcome _outcome;
    int _prevPrizeEntries;
    int _waits = 0;
};

} // namespace vuzido
