// The cost of a frame in a level.

#include "Figures.h"
#include "Measuring.h"

#include "driver/LevelDriver.h"
#include "game/play/Allocations.h"
#include "platform/display/render/Painter.h"

#include <cmath>
#include <numbers>

namespace vuzido::bench {

namespace {

/// Every row that a board can hold without being lost. A red ball in the gap pops itself and 39 more.
const std::string FULL_BOARD = LevelDriver::rows({
    "2233445566",
    "0773344552",
    "6677223344",
    "0566772233",
    "4455667722",
    "0344556677",
    "2111111113",
    "0111111111",
    "4111111115",
    "0111111116",
    "2311100113",
});
constexpr Cell GAP{5, 10};
constexpr int POPPED = 40;

constexpr int RUNS = 15;
constexpr int SETTLING_FRAMES = 120;
/// From the shot until the last pop and the combo word have faded.
constexpr int SHOT_FRAMES = 240;
constexpr int AIM_FRAMES = 1800;
constexpr int SWEEP_FRAMES = 240;

void runFrames(GameDriver& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runFrame(game);
    }
}

void openFullBoard(GameDriver& game, LevelDriver& level) {
    level.open({.layout = FULL_BOARD});
    level.load('1');
    runFrames(game, SETTLING_FRAMES);
}

} // namespace

/// Every run plays the same frames, so each frame has a median. The figures are those of the worst frame.
BusiestFrame measureBusiestFrame() {
    std::vector<std::vector<double>> samples(SHOT_FRAMES);
    std::vector<std::size_t> quads(SHOT_FRAMES);
    BusiestFrame busiest;
    for (int run = 0; run < RUNS; ++run) {
        GameDriver game;
        LevelDriver level(game);
        openFullBoard(game, level);
        const int before = level.grid().countBubbles();
        level.fire(level.angleTo(GAP));
        for (std::size_t frame = 0; frame < samples.size(); ++frame) {
            const double start = cpuMs();
            quads[frame] = runFrame(game).quads.size();
            samples[frame].push_back(cpuMs() - start);
            busiest.drawCalls = std::max(busiest.drawCalls, Painter::getInstance().drawCalls());
        }
        if (const int gone = before + 1 - level.grid().countBubbles(); gone < POPPED) {
            throw std::runtime_error(fmt::format("the shot took {} bubbles, not {}", gone, POPPED));
        }
    }
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double ms = median(samples[frame]);
        note("frame {}: {:.3f} ms, {} quads", frame, ms, quads[frame]);
        busiest.cpuMs = std::max(busiest.cpuMs, ms);
    }
    return busiest;
}

/// The pointer sweeps from wall to wall and back, with one event a frame. This is the median frame: about one in a
/// hundred also starts a tween, as the power meter rises or the shop bird lands, and --verbose lists those.
double measureAimAllocations() {
    GameDriver game;
    LevelDriver level(game);
    openFullBoard(game, level);
    std::vector<double> counts(AIM_FRAMES);
    for (int frame = 0; frame < AIM_FRAMES; ++frame) {
        const double angle = -std::numbers::pi / 2 + std::sin(2 * std::numbers::pi * frame / SWEEP_FRAMES);
        const Point target = level.mode().touchPointFor(angle);
        const std::size_t before = allocationCount();
        game.host().engine().pointer(0, TouchPhase::Hover, target);
        runFrame(game);
        counts[frame] = static_cast<double>(allocationCount() - before);
        if (counts[frame] > 0) {
            note("frame {} of {}: {} allocations", frame, AIM_FRAMES, counts[frame]);
        }
    }
    return median(counts);
}

} // namespace vuzido::bench
