/*
 * Plays the steps after a level in a fixed order. start() opens one or two waits, and the
 * endWait() that brings `_waits` to 0 emits `waitOver` and begins the popups. Each step passes its
 * successor to showIf(), which runs it when the popup closes, or at once if the popup does not
 * apply. The last step emits `finished`.
 */
#include "game/screens/level/LevelEndChain.h"

#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/data/Rewards.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

constexpr double LINGER_MS = 2000;

} // namespace

LevelEndChain::LevelEndChain(LevelOutcome outcome)
    : _outcome(outcome), _prevPrizeEntries(User::userVo().prizeEntries) {}

void LevelEndChain::start() {
    ++_waits;
    setTimeout(*this, LINGER_MS, [this] { endWait(); });
    if (_outcome.win) {
        PopManager::getInstance().open(Pops::QUICK_WON);
        // Sets the `gemsWon` that showResult() passes on later.
        _outcome.payGems();
        // Counted before saving, so even an immediate answer only takes the count from 2 to 1 and
        // the board still lingers.
        ++_waits;
        User::save(
            *this, [this] { endWait(); }, _outcome.result());
    }
}

void LevelEndChain::endWait() {
    if (--_waits == 0) {
        waitOver.emit();
        showBubbleUpgrade();
    }
}

void LevelEndChain::showBubbleUpgrade() {
    showIf(_outcome.changePowerLevel, Pops::BUBBLE_UPGRADE, &LevelEndChain::showMatchingPrize);
}

void LevelEndChain::showMatchingPrize() {
    // The points are credited here, and the popup only announces them.
    if (_outcome.matchingPrize) {
        User::userVo().socialPoint += Rewards::FINISH_SCENE_SP;
    }
    showIf(_outcome.matchingPrize, Pops::MATCHING_PRIZES, &LevelEndChain::showPrizeEntries);
}

void LevelEndChain::showPrizeEntries() {
    const bool changed = User::loggedIn() && User::userVo().prizeEntries != _prevPrizeEntries;
    showIf(changed, Pops::PRIZE_ENTRIES, &LevelEndChain::showResult);
}

void LevelEndChain::showResult() {
    const ResultParams params{_outcome.win, _outcome.prevLevelStars, _outcome.gemsWon};
    PopManager::getInstance().open(Pops::RESULT, params,
                                   {*this, [this](std::string_view action) { finished.emit(action); }});
}

void LevelEndChain::showIf(bool applies, std::string_view popup, void (LevelEndChain::*next)()) {
    if (applies) {
        PopManager::getInstance().open(popup, {}, {*this, [this, next] { (this->*next)(); }});
    } else {
        (this->*next)();
    }
}

} // namespace vuzido
