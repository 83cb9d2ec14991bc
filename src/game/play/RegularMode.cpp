/*
 * Ties the rules of the board to the launcher, the character and the HUD. init() resets what the
 * last level left and builds the new board, begin() opens it for play, and step() then runs each
 * frame through a fixed order: treasure, aim, descent, outcome, ball, picture. Descents come back
 * as events from the faller, touches fire through onTouch(), and each way of finishing meets in
 * endLevel().
 */
#include "game/play/RegularMode.h"

#include "game/board/rules/CompressorFaller.h"
#include "game/board/view/Borders.h"
#include "game/board/view/CountdownBubble.h"
#include "game/board/view/FXLayer.h"
#include "game/board/view/Shooter.h"
#include "game/data/Pops.h"
#include "game/play/BoardEffects.h"
#include "game/play/Character.h"
#include "game/play/DevelopmentKeys.h"
#include "game/play/FlyingBall.h"
#include "game/play/LauncherSeats.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/shell/PopManager.h"
#include "game/shell/ST.h"
#include "platform/runtime/Clock.h"

#include <cmath>

namespace vuzido {

namespace {

/// A touch below this line pulls the aim back, like a catapult.
constexpr double PULL_BACK_LINE = 900;
constexpr double ITEMS_PAUSE_DELAY_MS = 5;
constexpr double AIM_LESSON_MS = 3000;
constexpr double MATCH_LESSON_MS = 1000;

const char* moodFor(int lowestRow) {
    // Rows count downwards, so a high number is bad news: 10 gives MISTAKE, 3 to 9 give NORMAL,
    // and 2 or less gives GOOD.
    return lowestRow > 9 ? Character::MISTAKE : lowestRow < 3 ? Character::GOOD : Character::NORMAL;
}

} // namespace

RegularMode::RegularMode() : _controler(makeDevelopmentKeys(_graphicLauncher)) {
    add<LauncherSeats>(_graphicLauncher, _character);
    _handler->onTouch(*this, [this](const TouchEvent& event) {
        // Touches during a pause or after the end are dropped here, so onTouch() need not check
        // for them.
        if (const Touch* touch = event.getTouch(*_handler); touch && running() && !paused()) {
            onTouch(*touch);
        }
    });
    _renderer->addEventListener(CountdownBubble::END_COUNTDOWN, *this, [this] { endLevel(false); });
    _graphicLauncher->addEventListener(Event::COMPLETE, *this, [this] { _launcher->newBall(_grid); });
    _launcher->newBall(_grid);
}

void RegularMode::init(Ref<LevelConfig> layout, const LevelVO& level) {
    // Clears what belongs to the old board before build() replaces it: the ball, the frost and the
    // floating bubbles.
    discardBall();
    _frost.destroy();
    _floatingBubbles->removeChildren();
    FXLayer::getInstance().clear();
    _scoring = {};

    _grid.build(std::move(layout));
    _grid.fixSupports();
    // onGridDown() compares with this, so it has to start at the new board's index, or the first
    // small descent would pass for a whole row.
    _lastGridIndex = _grid.wholeIndex();
    _borders->init(_grid);
    _renderer->build();
    _launcher->specialRates = level.specialRates;
    _graphicLauncher->init(_grid);

    const bool descends = Config::CURRENT_MODE == LevelVO::COMPRESSOR;
    // Balls stick to the top in a level that does not descend. In one that does, they do so only
    // once the ceiling is part of the grid.
    _fixOnTop = !descends || _grid.ceilingRow() >= 0;
    _faller =
        descends ? Ref<GridFaller>(make<CompressorFaller>(_grid, User::compressorSpeed())) : make<QXJFaller>(_grid);
    _faller->addEventListener(GridFaller::GRID_DOWN, *this, [this] { onGridDown(); });
    _faller->addEventListener(GridFaller::GRID_UP, *this, [this] { _renderer->gridFall(); });
    _character->anim(moodFor(_grid.getLowestBubbles()));
}

void RegularMode::pauseResume() {
    AbstractMode::pauseResume();
    if (paused()) {
        _frost.pause();
    } else {
        _frost.resume();
    }
}

void RegularMode::dispose() {
    _frost.destroy();
    _controler = nullptr;
    AbstractMode::dispose();
}

Point RegularMode::touchPointFor(double angle) const {
    // Any point along the aim would do; this one lies four cells from the launcher. Since y grows
    // downwards, an angle of -π/2 gives the point straight above it.
    return localToGlobal(_launcher->position + Point{std::cos(angle), std::sin(angle)} * (4 * Config::CELL_SIZE));
}

void RegularMode::begin() {
    AbstractMode::begin();
    if (_controler) {
        _controler->start();
    }
    if (!User::tutorialZone()) {
        offerItems();
    }
}

void RegularMode::step() {
    loadTreasure();
    aim();
    _faller->step(_renderer->falling());
    // The outcome is checked after the descent and before the ball moves. It can end the level,
    // hence the second look at running().
    checkWin();
    if (running()) {
        moveBall();
        guideAim();
    }
    // Also in the last frame, so that the descent that loses a level is seen to cross the line.
    _renderer->update();
}

void RegularMode::endLevel(bool won) {
    // The countdown and checkWin() can both report an end, and only the first one counts.
    if (!running()) {
        return;
    }
    // Goes before the launcher and the HUD are wound up, so that no ball can land in a finished
    // level.
    discardBall();
    _shooter->clear();
    _frost.destroy();
    if (_controler) {
        _controler->stop();
    }
    HUD::getInstance().gameOver();
    if (!won) {
        BoardEffects::playSound("fail");
    }
    _character->anim(won ? Character::WIN : Character::LOSE);
    AbstractMode::endLevel(won);
}

/// The level waits behind the popup until that closes.
void RegularMode::offerItems() {
    PopManager::getInstance().open(User::userVo().inventory.empty() ? Pops::INVENTORY_SHOP : Pops::INVENTORY);
    setTimeout(*this, ITEMS_PAUSE_DELAY_MS, [this] {
        // The HUD pauses only if a popup is really there, since closing that popup is what resumes
        // it.
        if (PopManager& popups = PopManager::getInstance(); popups.getCurrent()) {
            popups.setCloseCallback(*this, [] { HUD::getInstance().resume(); });
            HUD::getInstance().pause();
        }
    });
}

/// It waits for the reload: a ball that is already in flight would use up the first bubble won.
void RegularMode::loadTreasure() {
    if (!User::treasureBox().empty() && _graphicLauncher->ready()) {
        _graphicLauncher->updateStack(User::treasureBox());
        // Emptied right after the transfer, or the next frame would load the same bubbles again.
        User::resetTreasureBox();
    }
}

void RegularMode::aim() {
    Point target = _handler->touchPosition();
    if (target.y > asw(PULL_BACK_LINE)) {
        // Mirrors the touch through the middle of the line. With the line at 900 on a screen 640
        // wide, a touch at (200, 1000) aims at (440, 800), so pulling down and left shoots up and
        // right.
        target = {ah() - target.x, 2 * asw(PULL_BACK_LINE) - target.y};
    }
    // Set ahead of lookAt(), so that the tutorial's hold already applies to this frame's aim.
    _launcher->heldUpright = TutorialPopup::getInstance().currentStep() == ConstantesTutorial::SHOW_SHOOTER;
    _launcher->lookAt(globalToLocal(target));
    _graphicLauncher->update();
}

void RegularMode::guideAim() {
    // The old line goes first, so that none is left standing while the launcher reloads.
    _shooter->clear();
    if (_graphicLauncher->ready()) {
        _shooter->trace(flightAt(_launcher->getAngle()), _graphicLauncher->current().code(), User::longerAimHelp());
    }
}

void RegularMode::checkWin() {
    const int lowestRow = _grid.getLowestBubbles();
    _character->anim(moodFor(lowestRow));
    // An empty board wins even if the other test would also hold, because it is asked first.
    if (_grid.countBubbles() == 0) {
        endLevel(true);
    } else if (lowestRow > DiamondGrid::LAST_SAFE_ROW) {
        endLevel(false);
    }
}

void RegularMode::onTouch(const Touch& touch) {
    TutorialPopup& tutorial = TutorialPopup::getInstance();
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Hover) {
        tutorial.valid(ConstantesTutorial::MOVE_FINGER, AIM_LESSON_MS);
    } else if (touch.phase == TouchPhase::Ended && _graphicLauncher->ready()) {
        // Only a touch that really fires completes this lesson, so it sits behind the check for a
        // loaded launcher.
        tutorial.valid(ConstantesTutorial::MATCH_3, MATCH_LESSON_MS);
        launchBall();
    }
}

void RegularMode::onGridDown() {
    _renderer->gridFall();
    // Stores the new index and compares the old one with it. The rest runs only when the board has
    // moved by a whole row; smaller descents just move the picture.
    if (std::exchange(_lastGridIndex, _grid.wholeIndex()) != _grid.wholeIndex()) {
        FXLayer::getInstance().compress();
        _borders->compress();
        // Anchors left idle by the new row are cleared here, and what falls with them is scored
        // and shown as after a shot.
        if (const Cells idleAnchors = _grid.clearSticky(); !idleAnchors.empty()) {
            showClearing(DestroyerManager::cleanGrid(_grid, idleAnchors));
        }
    }
    // The picture alone will not do: it lags when one descent follows hard on another.
    _fixOnTop = _grid.ceilingRow() >= 0 || _borders->top().y >= Borders::topOrigin();
}

} // namespace vuzido
