// What the game holds on the heap, and whether that grows with play.

#include "Figures.h"
#include "Measuring.h"

#include "driver/AutoPlayer.h"
#include "driver/LevelDriver.h"
#include "driver/MapSteps.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"

#include <malloc.h>
#include <sqlite3.h>

namespace vuzido::bench {

namespace {

constexpr int EARLY_LEVEL = 10;
constexpr int LATE_LEVEL = 200;
constexpr int SHOTS_A_LEVEL = 5;

/// glibc keeps a few freed blocks of each small size for the thread, and counts them as in use. They amount to a
/// tenth of the game's heap and come and go; filled to the brim, they weigh the same at every reading.
void fillThreadCache() {
    constexpr std::size_t SMALLEST = 24, LARGEST = 1032, STEP = 16, MORE_THAN_KEPT = 16;
    std::vector<std::vector<char>> blocks;
    for (std::size_t size = SMALLEST; size <= LARGEST; size += STEP) {
        blocks.insert(blocks.end(), MORE_THAN_KEPT, std::vector<char>(size));
    }
}

/// All that malloc has handed out, less three things that are not the game's own heap:
/// - textures: the headless host decodes no picture, and the files that it keeps in their place are taken off. The
///   pixels of texts stay in, since the game does keep those;
/// - the server's database, which shares this process;
/// - the host's records of every sound and request, which only tests want.
double heapBytes(GameDriver& game) {
    HeadlessHost& host = game.host();
    host.audio().played = decltype(host.audio().played)();
    host.http().requests = decltype(host.http().requests)();
    fillThreadCache();
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd - host.pictures().heldBytes()) -
           static_cast<double>(sqlite3_memory_used());
}

/// A tour of the worlds, scenes and characters. Both levels that are weighed are the same one, as boards differ.
LevelChoice choose(int number) {
    if (number == EARLY_LEVEL || number == LATE_LEVEL) {
        return {};
    }
    const int world = number % static_cast<int>(Config::WORLDS.size());
    const auto& scenes = Config::WORLDS.at(world).scenes;
    const int scene = number / 3 % static_cast<int>(scenes.size());
    return {.world = world,
            .scene = scene,
            .level = number / 5 % static_cast<int>(scenes.at(scene).levels.size()),
            .character = number % static_cast<int>(Config::CHARACTERS.size())};
}

void playFewShots(GameDriver& game, LevelDriver& level) {
    AutoPlayer player(game);
    for (int shot = 0; shot < SHOTS_A_LEVEL && level.mode().running(); ++shot) {
        player.playShot();
        runFrame(game);
    }
}

/// Through the popups of the level's end, and by the result's button to the map.
void finishLevel(GameDriver& game, LevelDriver& level, bool win) {
    if (level.mode().running()) {
        win ? level.win() : level.lose();
    }
    const auto showsResult = [&game] {
        if (game.popup() != Pops::RESULT && game.popup() != Pops::QUICK_WON && !game.popup().empty()) {
            runFrame(game);
            PopManager::getInstance().close();
        }
        return game.popup() == Pops::RESULT;
    };
    game.waitUntil(showsResult, "the result");
    runFrame(game);
    game.tapPicture("result/Back_to_World_Button");
    game.waitForPage(Pages::MAP);
    game.pass(1500);
    runFrame(game);
}

} // namespace

LevelHeap measureLevelHeap() {
    GameDriver game({.player = Player::Member});
    const double beforeLaunch = heapBytes(game);
    game.launch();
    game.waitUntil([&game] { return game.message().empty(); }, "the connection");
    LevelDriver level(game);
    std::vector<double> weights;
    weights.reserve(LATE_LEVEL);
    double peak = 0;
    for (int number = 1; number <= LATE_LEVEL; ++number) {
        User::resetTutorial(); // The driver skips it at every opening, and each skip lists the steps once more.
        level.open(choose(number));
        runFrame(game);
        weights.push_back(heapBytes(game) - beforeLaunch);
        playFewShots(game, level);
        peak = std::max(peak, heapBytes(game) - beforeLaunch);
        note("level {}: {:.0f} bytes", number, weights.back());
        finishLevel(game, level, number % 4 != 0);
    }
    return {.megabytes = peak / BYTES_PER_MEGABYTE,
            .growthPercent = 100 * (weights[LATE_LEVEL - 1] / weights[EARLY_LEVEL - 1] - 1)};
}

} // namespace vuzido::bench
