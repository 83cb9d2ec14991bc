/*
 * Keeps the whole layout in _wholeGrid and plays through a window onto it: window row y is whole
 * row _wholeIndex + y, stored at that number minus _topRow. A descent moves no bubble. It lowers
 * _wholeIndex while _upRows stays the same, which is why a row keeps its parity. Lookups go
 * through getCell and getWholeCell, which answer null for places that are not stored; attachBubble
 * and removeBubbles write through slotFor, which can grow the storage.
 */
#include "game/board/model/DiamondGrid.h"

#include "game/data/BubbleType.h"
#include "game/data/Debug.h"
#include "game/data/RandomManager.h"
#include "platform/logger/Log.h"

#include <algorithm>
#include <cmath>

namespace vuzido {

namespace {

constexpr int COLS = Config::GRID_COLS;
constexpr int ROWS = Config::GRID_ROWS;

// Lookups return references, so the null for an empty place needs an object that outlives the
// call.
const BubbleRef NO_BUBBLE;

// Interlocked rows lie closer than a cell's height: with a CELL_SIZE of 40 the pitch is 35.
double rowPitch() {
    return Config::CELL_SIZE - Config::CELL_SIZE / 8;
}

bool isBubble(char code) {
    using namespace BubbleType;
    return isIn(LAUNCHABLE, code) || isObstacle(code) || code == FIXED || code == SPECIAL_LAVA;
}

char pickAmong(const std::string& colors) {
    return colors.empty() ? BubbleType::LEAF : RandomManager::shuffleArray(colors).front();
}

} // namespace

// _config stays null in a copy, so writeCurrentGridToConfig stores nothing from there.
DiamondGrid::DiamondGrid(const DiamondGrid& other)
    : _wholeGrid(other._wholeGrid), _topRow(other._topRow), _wholeIndex(other._wholeIndex),
      _firstRowIndex(other._firstRowIndex), _upRows(other._upRows), _preventLineDown(other._preventLineDown) {
    for (Row& row : _wholeGrid) {
        for (BubbleRef& bubble : row) {
            bubble = bubble ? std::make_shared<CoreBubble>(*bubble) : nullptr;
        }
    }
}

void DiamondGrid::build(Ref<LevelConfig> config) {
    _config = std::move(config);
    _config->visibleLines = VISIBLE_LINES;
    // Needs the new _config for its row count, and sets the _wholeIndex and _upRows that the
    // parity test in the loop reads.
    empty();
    Config::MAX_ROWS = static_cast<int>(_wholeGrid.size());

    for (int index = 0; index < static_cast<int>(_config->lvl.size()); ++index) {
        const char code = _config->lvl[index];
        const int row = index / COLS;
        const int column = index % COLS;
        if (code == BubbleType::EMPTY) {
            continue;
        }
        if (!isBubble(code)) {
            warn(*this, "unknown code {:#04x} in row {}, column {}", static_cast<unsigned char>(code), row, column);
        } else if (column == 0 && isOdd(row - _wholeIndex)) {
            warn(*this, "row {} has no column 0 for its code {}", row, code);
        } else {
            _wholeGrid[row][column] = CoreBubble::create(code);
            // Rows come in ascending order, so the first accepted code settles this. Dropped codes
            // do not count.
            _firstRowIndex = _firstRowIndex < 0 ? row : _firstRowIndex;
        }
    }
}

void DiamondGrid::empty() {
    const int rows = std::max(_config ? _config->totalLines : 0, VISIBLE_LINES);
    _wholeGrid.assign(rows, {});
    _topRow = 0;
    _firstRowIndex = -1;
    // With 30 total lines both become 18, and window row 0 shows whole row 18. With 8 there are
    // still 12 rows, and both are 0.
    _wholeIndex = _upRows = rows - VISIBLE_LINES;
}

void DiamondGrid::writeCurrentGridToConfig() const {
    std::string layout;
    for (const Row& row : _wholeGrid) {
        for (const BubbleRef& bubble : row) {
            layout += bubble ? bubble->color : BubbleType::EMPTY;
        }
    }
    constexpr std::size_t PAIR_OF_ROWS = 2 * COLS;
    const std::size_t used = layout.find_last_not_of(BubbleType::EMPTY) + 1;
    // Cuts or pads the layout to whole pairs of rows. If the last bubble is at index 42, used is
    // 43 and the length becomes 60. Without bubbles, npos + 1 wraps to 0 and the layout ends up
    // empty.
    layout.resize((used + PAIR_OF_ROWS - 1) / PAIR_OF_ROWS * PAIR_OF_ROWS, BubbleType::EMPTY);
    if (_config) {
        _config->update(layout);
    }
}

// With a CELL_SIZE of 40, cell {0, 0} in an even row is centred at (20, 20), and cell {1, 1} in
// the odd row below it at (40, 55).
Point DiamondGrid::gridToPixel(Cell cell) const {
    const double size = Config::CELL_SIZE;
    return {std::round(cell.x * size + (isEven(cell.y) ? size / 2 : 0)), std::round(cell.y * rowPitch() + size / 2)};
}

Cell DiamondGrid::pixelToGrid(Point pixel) const {
    const double size = Config::CELL_SIZE;
    const double x = std::trunc(std::trunc(pixel.x) + size / 2);
    // Rounding down rather than towards zero puts a pixel just above the window in row -1, not in
    // row 0.
    const int row = static_cast<int>(std::floor(std::trunc(pixel.y) / rowPitch()));
    return {static_cast<int>(std::floor((isOdd(row) ? x : x - size / 2) / size)), row};
}

bool DiamondGrid::canHold(Cell cell) const {
    return cell.y >= 0 && cell.y < ROWS && cell.x >= (isOdd(cell.y) ? 1 : 0) && cell.x < COLS;
}

std::array<Cell, 6> DiamondGrid::around(Cell cell) const {
    const auto [x, y] = cell;
    // An odd row sits half a cell further left, so {3, y} there touches columns 2 and 3 above and
    // below; in an even row it touches 3 and 4. Places may lie outside the window, where getCell
    // gives null.
    const int left = isOdd(y) ? x - 1 : x;
    return {{{x - 1, y}, {x + 1, y}, {left, y - 1}, {left + 1, y - 1}, {left, y + 1}, {left + 1, y + 1}}};
}

const BubbleRef& DiamondGrid::getCell(Cell cell) const {
    return canHold(cell) ? getWholeCell({cell.x, _wholeIndex + cell.y}) : NO_BUBBLE;
}

const BubbleRef& DiamondGrid::getWholeCell(Cell wholeCell) const {
    // The window can reach past the storage at both ends: after build it shows 16 rows where only
    // 12 may be stored, and later descents can take it above _topRow.
    const int index = wholeCell.y - _topRow;
    const bool stored = index >= 0 && index < std::ssize(_wholeGrid) && wholeCell.x >= 0 && wholeCell.x < COLS;
    return stored ? _wholeGrid[index][wholeCell.x] : NO_BUBBLE;
}

char DiamondGrid::codeAt(Cell cell) const {
    const BubbleRef& bubble = getCell(cell);
    return bubble ? bubble->color : BubbleType::EMPTY;
}

std::optional<Cell> DiamondGrid::getCellPos(const CoreBubble& bubble) const {
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLS; ++x) {
            // Compares identity, not colour, so a bubble of a copied grid is not found in the
            // original.
            if (getCell({x, y}).get() == &bubble) {
                return Cell{x, y};
            }
        }
    }
    return std::nullopt;
}

Cells DiamondGrid::getColor(char color) const {
    return cellsWhere([color](const CoreBubble& bubble) { return bubble.color == color; });
}

Cells DiamondGrid::getFirstLineBubbles() const {
    Cells cells;
    for (int x = 0; x < COLS; ++x) {
        if (getCell({x, 0})) {
            cells.push_back({x, 0});
        }
    }
    return cells;
}

Cells DiamondGrid::getFixedBubbles() const {
    return cellsWhere([](const CoreBubble& bubble) { return bubble.fixed; });
}

int DiamondGrid::getLowestBubbles() const {
    for (int y = ROWS - 1; y > 0; --y) {
        for (int x = 0; x < COLS; ++x) {
            if (getCell({x, y})) {
                return y;
            }
        }
    }
    return 0;
}

int DiamondGrid::countBubbles() const {
    int count = 0;
    for (const Row& row : _wholeGrid) {
        count += COLS - static_cast<int>(std::count(row.begin(), row.end(), nullptr));
    }
    return count;
}

Cells DiamondGrid::getFirstNoneEmptyLine() const {
    if (_wholeGrid.empty()) {
        return {};
    }
    const auto line =
        std::find_if(_wholeGrid.begin(), _wholeGrid.end() - 1, [](const Row& row) { return row != Row{}; });
    Cells cells(COLS);
    for (int x = 0; x < COLS; ++x) {
        cells[x] = {x, _topRow + static_cast<int>(line - _wholeGrid.begin())};
    }
    return cells;
}

void DiamondGrid::setBubbleFixed(Cell wholeCell, bool fixed) {
    if (const BubbleRef& bubble = getWholeCell(wholeCell)) {
        bubble->fixed = fixed;
    }
}

void DiamondGrid::fixSupports() {
    for (const Cell wholeCell : getFirstNoneEmptyLine()) {
        setBubbleFixed(wholeCell);
    }
    // Covers the hidden rows too, so anchors are already marked when they descend into the window.
    for (const Row& row : _wholeGrid) {
        for (const BubbleRef& bubble : row) {
            if (bubble && bubble->color == BubbleType::FIXED) {
                bubble->fixed = true;
            }
        }
    }
}

char DiamondGrid::pickRegularColorOnWholeGrid() const {
    if (Debug::LIGHNING_BUBBLE_CHEATER) {
        return BubbleType::SPECIAL_LIGHTNING;
    }
    std::string colors;
    for (const Row& row : _wholeGrid) {
        for (const BubbleRef& bubble : row) {
            if (bubble && BubbleType::isRegular(bubble->color)) {
                // One entry for each bubble, hidden rows included: three of one colour and one of
                // another give "three to one" odds in the draw.
                colors += bubble->color;
            }
        }
    }
    return pickAmong(colors);
}

char DiamondGrid::pickRegularColorOnDisplayedGrid() const {
    std::string colors;
    for (const Cell cell : cellsWhere([](const CoreBubble& bubble) { return BubbleType::isRegular(bubble.color); })) {
        colors += codeAt(cell);
    }
    return pickAmong(colors);
}

void DiamondGrid::attachBubble(BubbleRef bubble, Cell cell) {
    bubble->recent = true;
    slotFor(cell) = std::move(bubble);
}

void DiamondGrid::removeBubbles(const Cells& cells) {
    for (const Cell cell : cells) {
        // Also keeps cells outside the window away from slotFor, which would grow the storage for
        // them. A cell listed twice is simply empty the second time.
        if (getCell(cell)) {
            slotFor(cell) = nullptr;
        }
    }
}

void DiamondGrid::lineDown(bool force) {
    if (force || !_preventLineDown) {
        // Both counters change together: the ceiling comes one row lower, and a bubble seen in
        // window row 3 is now seen in row 4.
        ++_firstRowIndex;
        --_wholeIndex;
        markRecent(0);
    }
}

void DiamondGrid::lineUp() {
    --_firstRowIndex;
    ++_wholeIndex;
    markRecent(ROWS - 1);
}

/// A row that comes into the window needs sprites, also one that has been there before.
void DiamondGrid::markRecent(int row) {
    for (int x = 0; x < COLS; ++x) {
        if (const BubbleRef& bubble = getCell({x, row})) {
            bubble->recent = true;
        }
    }
}

/// Grows the whole grid, upwards or downwards, until it has the cell's row.
BubbleRef& DiamondGrid::slotFor(Cell cell) {
    const int row = _wholeIndex + cell.y;
    if (row < _topRow) {
        // With _topRow 0 and _wholeIndex -2, a bubble for window row 0 needs whole row -2: two
        // rows go in front and _topRow becomes -2, so its index is 0. Growing can move the rows,
        // so references from an earlier getCell must not be used afterwards.
        _wholeGrid.insert(_wholeGrid.begin(), _topRow - row, Row{});
        _topRow = row;
    }
    _wholeGrid.resize(std::max<std::size_t>(_wholeGrid.size(), row - _topRow + 1));
    return _wholeGrid[row - _topRow][cell.x];
}

} // namespace vuzido
