/*
 * Runs a series of levels on one page. Once the atlas is ready, onReady() builds the scene and
 * queues the levels that remain, and startLevel() moves the front entry into `_currentStack` and
 * hands it to the mode. When the mode completes, onLevelEnd() records the outcome and starts a
 * LevelEndChain, whose last action comes back through nextLevel(). That either replays
 * `_currentStack` or takes the next entry, and an empty queue leads to leave().
 */
#include "game/screens/level/Game.h"

#include "game/board/model/Levels.h"
#include "game/board/view/Background.h"
#include "game/board/view/BubblePool.h"
#include "game/board/view/FXLayer.h"
#include "game/board/view/ParticlesManager.h"
#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/RegularMode.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/ConstantesShop.h"
#include "game/player/User.h"
#include "game/screens/level/LevelEndChain.h"
#include "game/shell/Atlas.h"
#include "game/shell/Music.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr double READY_DELAY_MS = 500;
constexpr int RANDOM_COLORS = 3;

constexpr double PLATFORM_SCALE = 0.8;
constexpr double BOARD_NUDGE = 2;
constexpr double BOARD_TOP = 150;
/// A board that stays put hangs lower, so that its ceiling clears the HUD.
constexpr double CLEANER_DROP = 35;

constexpr double COMPRESSOR_LESSON_MS = 5000;
constexpr double BIRD_LESSON_MS = 6000;

const std::vector<LevelVO>& currentLevels() {
    return User::tutorialZone() ? Config::TUTORIALS_ZONE
                                : Config::WORLDS.at(User::currentWorld()).scenes.at(User::currentScene()).levels;
}

/// Well into the first scene, a guest is asked once whether to log in.
bool invitesGuest() {
    // Levels count from 0 and nextLevel() asks after moving on, so 6 means that the guest is about
    // to enter the seventh level.
    return User::userVo().guest() && User::currentLevel() == 6 && User::currentScene() == 0 &&
           Config::WORLDS_NAME.at(User::currentWorld()) == "mountain";
}

} // namespace

// Null when the current page is of another type, so callers have to check.
Game* Game::current() {
    return dynamic_cast<Game*>(PageManager::getInstance().getCurrent());
}

void Game::show(const ScreenParams& params) {
    Atlas::killMenuAtlas();
    // The loader covers the wait until onReady() closes it.
    PopManager::getInstance().open(Pops::LOADER);
    AppPage::show(params);
}

void Game::destroy() {
    TutorialPopup::getInstance().clear();
    // Dropping the chain first keeps a level end in progress from calling back into a page that is
    // being taken down.
    _chain = nullptr;
    if (_currentMode) {
        // The member is cleared before the mode is destroyed, so mode() and pauseCompressor()
        // already see null meanwhile. The HUD goes with it because onReady() sets up both; a page
        // left while loading has neither to destroy.
        std::exchange(_currentMode, nullptr)->destroy();
        HUD::getInstance().destroy();
    }
    // The page may be left while it is paused.
    Tweens::resumeAll();
    BubblePool::getInstance().destroy();
    FXLayer::killInstance();
    ParticlesManager::getInstance().destroy();
    AppPage::destroy();
}

void Game::nextLevel(std::string_view action) {
    const bool retry = action == RETRY;
    // The level number moves on only if another level is queued. After the last one it stays, and
    // startLevel() finds the queue empty and leaves.
    if (!retry && !_modeStack.empty()) {
        User::setCurrentLevel(User::currentLevel() + 1);
        if (invitesGuest()) {
            // The popup calls back before it closes, and the level will open a popup of its own.
            const auto goOn = guarded(*this, [this] { setTimeout(*this, 1, [this] { startLevel(false); }); });
            PopManager::getInstance().open(Pops::LOGIN, AccountParams{.callback = goOn, .endLevel = true});
            return;
        }
    }
    startLevel(retry);
}

void Game::pauseCompressor(int tempo) {
    // The slow-down signal is connected before the mode exists, so one that arrives during loading
    // is ignored.
    if (_currentMode) {
        _currentMode->stopCompressorEffect(tempo);
    }
}

void Game::construct() {
    ConstantesShop::slowDownApplied().connect(*this, [this](int tempo) { pauseCompressor(tempo); });
    Atlas::initGame({User::currentCharacter(), User::currentWorld(), User::currentScene()}, *this, [this] {
        ParticlesManager::getInstance().init();
        setTimeout(*this, READY_DELAY_MS, [this] { onReady(); });
    });
}

void Game::onReady() {
    PopManager::getInstance().close();
    add<Background>(User::currentWorld());
    const auto platform = Layout::picture(*this, "Platform_big2", PLATFORM_SCALE);
    platform->touchable = false;
    Layout::align(*platform, Anchor::BOTTOM, ST::screen());

    // The queue must be filled before startLevel(), which would otherwise leave the page at once.
    queueLevels();
    HUD::getInstance().init();
    listenToHud();
    _currentMode = add<RegularMode>();
    _currentMode->addEventListener(Event::COMPLETE, *this, [this] { onLevelEnd(); });
    // Added after the background, the platform and the mode, so the HUD is drawn above them.
    addChild(share(HUD::getInstance()));
    startLevel(false);
}

/// Random colours are drawn here, once, so that a retry meets the same board.
void Game::queueLevels() {
    const std::vector<LevelVO>& levels = currentLevels();
    // With ten levels and the current one at 4, entries 4 to 9 are queued. An index past the end
    // queues nothing.
    for (int index = User::currentLevel(); index < std::ssize(levels); ++index) {
        _modeStack.push_back({levels.at(index), Levels::INIT_GRID(RANDOM_COLORS, levels.at(index).data)});
    }
}

void Game::listenToHud() {
    HUD& hud = HUD::getInstance();
    hud.addEventListener(HUD::PAUSE, *this, [this] { togglePause(); });
    hud.addEventListener(HUD::SHOW_BIRD, *this, [] {
        TutorialPopup::getInstance().gotoStep(ConstantesTutorial::BIRD_SHOP);
        TutorialPopup::getInstance().valid(ConstantesTutorial::BIRD_SHOP, BIRD_LESSON_MS);
    });
}

void Game::startLevel(bool retry) {
    // A retry skips this block and so reuses `_currentStack`, layout included.
    if (!retry) {
        if (_modeStack.empty()) {
            return leave();
        }
        _currentMode->updateConfig();
        _currentStack = std::move(_modeStack.front());
        _modeStack.pop_front();
    }
    // From here on level() is the level about to be played, so these shared settings must follow
    // the dequeuing above.
    User::setCompressorSpeed(level().downSpeed);
    Config::BALL_SPEED = level().speed;
    Config::CURRENT_MODE = level().type;
    const bool descends = level().type == LevelVO::COMPRESSOR;

    _currentMode->init(_currentStack.layout, level());
    // Halving what the columns leave of ah() centres the board, before the nudge. Its top is at
    // 150 for a descending board and at 185 for the others, both scaled by asw().
    _currentMode->place({(ah() - Config::GRID_COLS * Config::CELL_SIZE) / 2 + asw(BOARD_NUDGE),
                         asw(BOARD_TOP + (descends ? 0 : CLEANER_DROP))});
    announceLevel(descends);
    // Repeated here although onLevelEnd() calls it too, because a retry from the pause box arrives
    // without a level end.
    _currentMode->onEndCompressorStop();
    _currentMode->start();
}

void Game::announceLevel(bool descends) {
    TutorialPopup& tutorial = TutorialPopup::getInstance();
    Music::play(descends ? "compressor" : "regular");
    if (descends) {
        tutorial.gotoStep(ConstantesTutorial::COMPRESSOR_MODE);
        tutorial.valid(ConstantesTutorial::COMPRESSOR_MODE, COMPRESSOR_LESSON_MS);
    } else {
        tutorial.gotoStep(ConstantesTutorial::SHOW_SHOOTER);
    }
}

void Game::leave() {
    // The end of the tutorial opens a popup and leaves this page in place; the end of a scene
    // opens the map.
    if (User::tutorialZone()) {
        User::tutorialZoneDone();
        PopManager::getInstance().open(Pops::TUTORIAL_SUCCESS);
    } else {
        PageManager::getInstance().open(Pages::MAP, MapParams{.world = User::currentWorld(), .allDone = true});
    }
}

void Game::togglePause() {
    _currentMode->pauseResume();
    // Read after the mode has switched, so the tweens follow its new state.
    if (_currentMode->paused()) {
        Tweens::pauseAll();
    } else {
        Tweens::resumeAll();
    }
}

void Game::onLevelEnd() {
    HUD& hud = HUD::getInstance();
    LevelOutcome outcome = _currentMode->win() ? LevelOutcome::recordWin(level(), hud.score()) : LevelOutcome{};
    // The result popup reads its stars and score from the HUD, so they must be set before the
    // chain starts. A loss sets 0.
    hud.setStars(outcome.stars);
    User::resetBonus();
    _currentMode->onEndCompressorStop();
    TutorialPopup::getInstance().clear();
    if (Config::QUICK_PLAY) {
        return;
    }

    // Touches stay off until the chain's wait is over and its popups begin.
    touchable = false;
    _chain = make<LevelEndChain>(outcome);
    _chain->waitOver.connect(*this, [this] { touchable = true; });
    _chain->finished.connect(*this, [this](std::string_view action) { nextLevel(action); });
    _chain->start();
}

} // namespace vuzido
