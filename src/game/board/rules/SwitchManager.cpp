/*
 * Runs the frost walks, each on its own repeating timer. A tick moves the walk's front to a
 * neighbour and freezes it, until none is found or the ticks run out. The timers hold references
 * to the walks, which is why these are in a list, whose elements stay put when others come and go.
 */
#include "game/board/rules/SwitchManager.h"

#include "game/data/BubbleType.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

namespace vuzido {

namespace {

/// By power level.
constexpr std::array<double, 5> DELAYS_MS{5000, 4000, 3500, 3000, 2000};
constexpr int MAX_DRAWS = 11;

bool canFreeze(char code) {
    return code != BubbleType::FROZEN && (!BubbleType::isObstacle(code) || code == BubbleType::OBSTACLE_FIRE);
}

} // namespace

void SwitchManager::add(BubbleRef bubble, int powerLevel, int count) {
    const bool known = powerLevel >= 1 && powerLevel <= static_cast<int>(DELAYS_MS.size());
    // A level outside 1 to 5 gets the slowest delay, 5000 ms.
    arm(_walks.emplace_back(SwitcherVO{std::move(bubble), DELAYS_MS[known ? powerLevel - 1 : 0], count}));
}

void SwitchManager::resume() {
    release();
    for (SwitcherVO& walk : _walks) {
        arm(walk);
    }
}

void SwitchManager::destroy() {
    release();
    _walks.clear();
}

void SwitchManager::arm(SwitcherVO& walk) {
    walk.timer = setInterval(*this, walk.delayMs, [this, &walk] { onSwitch(walk); });
}

void SwitchManager::onSwitch(SwitcherVO& walk) {
    walk.bubble = getNextBubble(*walk.bubble);
    if (walk.bubble) {
        walk.bubble->color = BubbleType::FROZEN;
    }
    if (!walk.bubble || --walk.ticksLeft <= 0) {
        walk.timer.cancel();
        // The walk is destroyed here, so nothing may use it afterwards.
        _walks.remove_if([&](const SwitcherVO& other) { return &other == &walk; });
    }
}

/// Neighbours are drawn blindly, so with bad luck a walk ends beside one that it could have frozen.
BubbleRef SwitchManager::getNextBubble(const CoreBubble& front) const {
    // A front that has left the grid or is no longer frozen gets no neighbours, which ends the
    // walk.
    const std::optional<Cell> cell = _grid.getCellPos(front);
    const Cells neighbors = cell && front.color == BubbleType::FROZEN ? _grid.getNeighbors(*cell) : Cells{};
    // With six neighbours of which one can freeze, all 11 draws miss it about 13 times in 100.
    for (int draw = 0; draw < MAX_DRAWS && !neighbors.empty(); ++draw) {
        if (const BubbleRef& next = _grid.getCell(randomSource().pick(neighbors)); canFreeze(next->color)) {
            return next;
        }
    }
    return nullptr;
}

} // namespace vuzido
