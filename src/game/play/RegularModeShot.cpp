// The part of the mode that follows one ball, from the launcher to the score.

#include "game/board/view/FXLayer.h"
#include "game/data/Debug.h"
#include "game/play/BoardEffects.h"
#include "game/play/FlyingBall.h"
#include "game/play/RegularMode.h"
#include "game/play/hud/HUD.h"
#include "game/player/User.h"

namespace vuzido {

namespace {

constexpr int TIME_STOP_MS = 10000;

} // namespace

void RegularMode::launchBall() {
    // exchange() returns the old flag while it stores the opposite, so the first shot plays
    // "shoot1", the second "shoot2", and so on in turn.
    BoardEffects::playSound(std::exchange(_secondShootSound, !_secondShootSound) ? "shoot2" : "shoot1");
    // Only one ball is followed at a time, so a lost one that is still flying out of sight makes
    // way for the new shot.
    discardBall();
    _currentBall = _floatingBubbles->add<FlyingBall>(flightAt(_launcher->getAngle()), _graphicLauncher->fire());
}

void RegularMode::moveBall() {
    if (!_currentBall) {
        return;
    }
    Flight& flight = _currentBall->flight;
    // Refreshed in each frame, because a descent during the flight can change whether the top
    // holds balls.
    flight.collider.fixOnTop = _fixOnTop;
    const Flight::State state = _currentBall->step();
    if (Debug::GRAPHIC_DEBUG) {
        _renderer->debugCells(flight.collider.probedCells(flight.history()), flight.history());
    }

    if (state == Flight::State::Landed) {
        fixCurrentBall();
        // Told only after the ball is on the board, so that the faller reacts to the finished
        // shot.
        _faller->afterShoot();
    } else if (state == Flight::State::Lost && !_graphicLauncher->ready()) {
        _graphicLauncher->onReload();
        _faller->afterShoot();
    } else if (state == Flight::State::Lost &&
               _floatingBubbles->localToGlobal(flight.position()).y < -Config::CELL_SIZE) {
        discardBall();
    }
}

/// Takes any ball out of the air, and leaves the launcher loaded.
void RegularMode::discardBall() {
    if (!_graphicLauncher->ready()) {
        _graphicLauncher->onReload();
    }
    if (_currentBall) {
        // The member is null before destroy() runs, so nothing can reach the ball through it any
        // more.
        std::exchange(_currentBall, nullptr)->destroy();
    }
    _renderer->clearDebug();
}

void RegularMode::fixCurrentBall() {
    // Copies of what is needed later, since discardBall() destroys the flying ball. The colour is
    // noted before land() works on the bubble, so the hit sound goes by the bubble as it was shot.
    const Flight flight = _currentBall->flight;
    const BubbleRef ball = _currentBall->coreBubble();
    const char shotCode = ball->color;
    // The reload comes first, so that paint takes the colour of the ball that now waits.
    discardBall();

    // The neighbours are nudged before land(), while their sprites are still on the board to be
    // found.
    for (const Cell neighbor : _grid.getNeighbors(*flight.cell())) {
        _renderer->getBubbleFromPos(neighbor)->boing();
    }
    const Powers powers{User::getCurrentCharacter().powerLevel, Config::NEXT_REGULAR_BUBBLE};
    const Landing landing = DestroyerManager::land(_grid, ball, *flight.cell(), powers);
    for (const Activation& activation : landing.activations) {
        activate(activation, powers.level);
    }
    // The score goes ahead of the clearing, because it sets the points per pop that the effects
    // layer holds for this shot.
    score(landing, shotCode, flight.wallRebounds());
    showClearing(landing.clearing);
    HUD::getInstance().punchWord(_scoring.combo());
}

void RegularMode::activate(const Activation& activation, int powerLevel) {
    BoardEffects::showActivation(activation);
    if (activation.code == BubbleType::SPECIAL_TIME_STOP) {
        // The clock of the descent stops for 10 seconds, whatever the power level.
        stopCompressorEffect(TIME_STOP_MS);
    } else if (activation.code == BubbleType::SPECIAL_FREEZE && _grid.codeAt(activation.cell) == BubbleType::FROZEN) {
        _frost.add(_grid.getCell(activation.cell), powerLevel);
    }
}

void RegularMode::score(const Landing& landing, char shotCode, int wallRebounds) {
    // The binoculars show every rebound beforehand, so with them a bank shot earns no bonus.
    const Scoring::Points points = _scoring.land(landing.destroyed.size(), User::longerAimHelp() ? 0 : wallRebounds);
    if (!landing.destroyed.empty()) {
        BoardEffects::soundHit(_scoring.combo(), shotCode);
        HUD::getInstance().updateScore(points.walls + points.pops);
        FXLayer::getInstance().setCurrentPopScore(points.perPop);
    }
}

void RegularMode::showClearing(const Clearing& clearing) {
    HUD::getInstance().updateScore(Scoring::fall(clearing.fallen.size()));
    BoardEffects::showClearing(clearing, *_renderer, *_floatingBubbles);
    // Done after the clearing, when the grid shows which colours are still in play.
    _graphicLauncher->removeUselessColorsFromStack(_grid);
}

} // namespace vuzido
