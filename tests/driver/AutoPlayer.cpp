/*
 * Plays a level shot by shot: plan the touches, tap them, wait for the ball to land, then wait out
 * the player's pace. `playLevel` repeats this while the mode runs and reads the outcome from it.
 */
#include "driver/AutoPlayer.h"

#include "driver/LevelDriver.h"
#include "game/board/Locator.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

// Bounds turns, not shots: one spent on a coach mark counts too. A level still running afterwards
// is reported as Stuck.
constexpr int MAX_TURNS = 400;
/// The time to take in what the last ball did.
constexpr double GLANCE_MS = 200;

} // namespace

PlayedLevel AutoPlayer::playLevel() {
    const LevelDriver level(_game);
    const RegularMode& mode = level.mode();
    const double start = gameTime();
    _shots = 0;
    for (int turn = 0; turn < MAX_TURNS && mode.running(); ++turn) {
        playShot();
    }
    using End = PlayedLevel::End;
    const End end = mode.win() ? End::Won : End::Lost;
    return {mode.running() ? End::Stuck : end, level.score(), _shots, (gameTime() - start) / 1000};
}

void AutoPlayer::playShot() {
    const RegularMode& mode = LevelDriver(_game).mode();
    if (mode.paused()) {
        throw std::runtime_error("the level is paused, behind the popup \"" + _game.popup() + '"');
    }
    const double start = gameTime();
    if (Locator::LAUNCHER->ready()) {
        for (const Point touch : _planner.plan(mode)) {
            _game.tap(touch);
        }
        // The launcher stays ready if a coach mark took the touch, and then no shot is counted.
        _shots += Locator::LAUNCHER->ready() ? 0 : 1;
    }

    _game.waitUntil([] { return Locator::LAUNCHER->ready(); }, "the ball to land");
    const double due = std::max(start + _shotMs, gameTime() + GLANCE_MS);
    _game.waitUntil([&] { return gameTime() >= due || !mode.running(); }, "the next shot");
}

} // namespace vuzido
