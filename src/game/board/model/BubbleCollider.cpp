#include "game/board/model/BubbleCollider.h"

#include "game/data/MathUtils.h"
#include "game/data/Tools.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr int PROBE_STEP_DEGREES = 15;
constexpr double PROBE_OVERREACH = 2;

/// Offers `take` the cell under each position, and those under a ring around it with the cell below each, until it
/// takes one.
template <class Take>
bool probe(const DiamondGrid& grid, std::span<const Point> positions, Take take) {
    const double radius = Config::CELL_SIZE / 2 + PROBE_OVERREACH;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        if (take(grid.pixelToGrid(*position))) {
            return true;
        }
        for (int degrees = 0; degrees < 360; degrees += PROBE_STEP_DEGREES) {
            const double angle = MathUtils::degreeToRadian(degrees);
            const Cell cell = grid.pixelToGrid(*position + Point{std::cos(angle), std::sin(angle)} * radius);
            if (take(cell) || take(cell + Cell{0, 1})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool BubbleCollider::check(std::span<const Point> positions) const {
    const int ceilingRow = std::max(_grid.ceilingRow(), 0);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Cell under = _grid.pixelToGrid(positions[i]);
        if (under.y <= ceilingRow) {
            return fixOnTop;
        }
        if (hitsBubble(positions.first(i + 1), under)) {
            return true;
        }
    }
    return false;
}

Cells BubbleCollider::probedCells(std::span<const Point> positions) const {
    Cells cells;
    probe(_grid, positions, [&](Cell cell) {
        cells.push_back(cell);
        return false;
    });
    Tools::clearDuplicatePoints(cells);
    return cells;
}

/// At the end of `path`, which lies in the cell `under`. Distance is the cheaper test, so the ring is only probed for a
/// bubble that is near enough.
bool BubbleCollider::hitsBubble(std::span<const Point> path, Cell under) const {
    const Point ball = path.back();
    const double reach = Config::CELL_SIZE - 2 * Config::BALL_SYMPATHY;
    const auto isHit = [&](Cell cell) {
        if (!_grid.getCell(cell)) {
            return false;
        }
        const Point center = _grid.gridToPixel(cell);
        return MathUtils::getSquareDistance(center.x, center.y, ball.x, ball.y) < reach * reach &&
               probe(_grid, path, [cell](Cell probed) { return probed == cell; });
    };

    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (isHit(under + Cell{dx, dy})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace vuzido
