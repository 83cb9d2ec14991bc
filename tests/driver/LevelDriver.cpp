/*
 * Starts a chosen level in a `GameDriver` and plays it or cuts it short. `open` writes the choice
 * into `User` and, for a custom layout, into the level tables, and only then opens the game page.
 * Shots become touch points through the running mode. The shortcuts that end a level edit the
 * board through `Locator` and then run one step for the game to react.
 */
#include "driver/LevelDriver.h"

#include "game/board/Locator.h"
#include "game/data/MathUtils.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/hud/HUD.h"
#include "game/player/User.h"
#include "game/screens/level/Game.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"

#include <fmt/core.h>

namespace vuzido {

// Rows are joined without separators, so each but the last must be exactly `GRID_COLS` long, or
// those after it shift sideways. Missing cells become '0', and a layout longer than the visible
// lines is kept whole.
std::string LevelDriver::rows(const std::vector<std::string_view>& first) {
    std::string layout;
    for (const std::string_view row : first) {
        layout += row;
    }
    layout.resize(std::max<std::size_t>(layout.size(), DiamondGrid::VISIBLE_LINES * Config::GRID_COLS), '0');
    return layout;
}

void LevelDriver::open(const LevelChoice& choice) {
    if (!Runtime::findService<PageManager>() || _game.page().empty()) {
        _game.launch();
        _game.waitUntil([this] { return _game.message().empty(); }, "the connection");
    }
    const bool tutorial = choice.world == LevelChoice::TUTORIAL;
    if (tutorial) {
        User::resetTutorial();
    } else {
        User::tutorialZoneDone(true, false);
    }
    User::setCurrentWorld(tutorial ? 0 : choice.world);
    User::setCurrentScene(choice.scene);
    User::setCurrentLevel(choice.level);
    User::setCurrentCharacter(choice.character);

    if (!choice.layout.empty()) {
        LevelVO& level = tutorial ? Config::TUTORIALS_ZONE.at(choice.level)
                                  : *findLevel(Config::WORLDS, choice.world, choice.scene, choice.level);
        // This edits the entry in the `Config` tables itself, so it must precede the opening of
        // the page, and nothing here puts the old values back.
        level.data = choice.layout;
        level.type = choice.downSpeed > 0 ? LevelVO::COMPRESSOR : LevelVO::CLEANER;
        level.downSpeed = choice.downSpeed;
        level.specialRates.clear();
    }
    PageManager::getInstance().open(Pages::GAME, {}, true);
    _game.waitForPage(Pages::GAME);
    skipItems();
}

void LevelDriver::skipItems() {
    _game.step(2);
    PopManager::getInstance().close();
    _game.step();
}

void LevelDriver::awaitResult() {
    // `QUICK_WON` does not end the chain, so it counts like no popup at all.
    _game.waitUntil([this] { return !_game.popup().empty() && _game.popup() != Pops::QUICK_WON; }, "the chain");
    if (_game.popup() == Pops::PRIZE_ENTRIES) {
        _game.tapPicture("Awesome_Button");
    }
    _game.waitForPopup(Pops::RESULT);
}

Game& LevelDriver::page() const {
    if (!Game::current()) {
        throw std::runtime_error("the game page is not shown");
    }
    return *Game::current();
}

RegularMode& LevelDriver::mode() const {
    return *page().mode();
}

int LevelDriver::score() const {
    return HUD::getInstance().score();
}

void LevelDriver::load(char code) const {
    Locator::LAUNCHER->change(code);
}

void LevelDriver::aim(double degrees) {
    _game.host().hover(touchPoint(degrees));
}

void LevelDriver::fire(double degrees) {
    _game.tap(touchPoint(degrees));
}

void LevelDriver::shoot(double degrees) {
    fire(degrees);
    _game.waitUntil([] { return Locator::LAUNCHER->ready(); }, "the launcher to reload", 3000);
}

double LevelDriver::angleTo(Cell cell, int rebounds) const {
    std::vector<double> hits;
    // Tries 481 aims, a quarter of a degree apart. Among adjacent hits the middle one lies
    // farthest from the edges, where a slight change would land elsewhere: of seven hits it is the
    // fourth.
    for (double degrees = -150; degrees <= -30; degrees += 0.25) {
        Flight flight = mode().flightAt(MathUtils::degreeToRadian(degrees));
        if (flight.finish() == cell && flight.wallRebounds() == rebounds) {
            hits.push_back(degrees);
        }
    }
    if (hits.empty()) {
        throw std::runtime_error(fmt::format("no shot lands in column {} of row {}", cell.x, cell.y));
    }
    return hits[hits.size() / 2];
}

void LevelDriver::win(int points) {
    HUD::getInstance().updateScore(points);
    Locator::GRID->empty();
    Locator::RENDERER->updateBubbles();
    _game.step();
}

void LevelDriver::winWithStars(int stars) {
    const LevelVO& played = page().level();
    // `stars` picks the threshold, 2 giving `threshold2`, and `at` throws outside 0 to 3. The
    // points come on top of the score so far.
    win(static_cast<int>(std::array{0.0, played.threshold1, played.threshold2, played.threshold3}.at(stars)));
}

void LevelDriver::lose() {
    // Adds one bubble per row in column 5 until one lies past the last safe row. `row % 3` gives
    // adjacent rows different entries of `REGULAR`.
    for (int row = grid().getLowestBubbles() + 1; row <= DiamondGrid::LAST_SAFE_ROW + 1; ++row) {
        Locator::GRID->attachBubble(CoreBubble::create(BubbleType::REGULAR[row % 3]), {5, row});
    }
    Locator::RENDERER->updateBubbles();
    _game.step();
}

Point LevelDriver::touchPoint(double degrees) const {
    return mode().touchPointFor(MathUtils::degreeToRadian(degrees));
}

} // namespace vuzido
