/// The board: a level's whole layout, and the window of 16 rows through which it is seen and played.
///
/// Rows interlock. An even row has ten cells; an odd row sits half a cell further left and has no column 0. A row
/// keeps its parity as it descends. Cells are those of the window unless a function says otherwise, and pixels count
/// from the left wall and the top of window row 0.
///
/// A copy has bubbles of its own, so a shot can be tried on it without touching the game.
#pragma once

#include "game/board/model/Cell.h"
#include "game/board/model/CoreBubble.h"
#include "game/board/model/LevelConfig.h"
#include "game/data/Config.h"
#include "platform/runtime/Geometry.h"

#include <array>
#include <optional>

namespace vuzido {

class DiamondGrid final {
public:
    static constexpr int VISIBLE_LINES = 12;
    /// A bubble below this row loses the level.
    static constexpr int LAST_SAFE_ROW = 12;

    DiamondGrid() = default;
    DiamondGrid(const DiamondGrid& other);
    DiamondGrid& operator=(const DiamondGrid&) = delete;

    /// Puts the layout's last twelve rows at the top of the window. A layout that is too short is filled up at its
    /// foot; a code that is unknown, or has no cell, is dropped with a warning.
    void build(Ref<LevelConfig> config);
    void empty();
    /// Stores the whole grid back into the layout that it was built from.
    void writeCurrentGridToConfig() const;

    // Geometry

    bool isEven(int row) const { return (_wholeIndex + row - _upRows) % 2 == 0; }
    bool isOdd(int row) const { return !isEven(row); }
    /// The centre of a cell, on whole pixels.
    Point gridToPixel(Cell cell) const;
    Cell pixelToGrid(Point pixel) const;
    /// Whether the window has such a cell.
    bool canHold(Cell cell) const;
    /// The six places around a cell: left, right, the two above, the two below.
    std::array<Cell, 6> around(Cell cell) const;

    /// The whole row that window row 0 shows. It drops with every descent, and below 0 once the top has come in.
    int wholeIndex() const { return _wholeIndex; }
    /// The layout's first row with a bubble (-1 for none), plus one for every descent.
    int firstRowIndex() const { return _firstRowIndex; }
    /// The rows that were hidden above the window at the start.
    int upRows() const { return _upRows; }
    /// The window row right under the ceiling; negative while the ceiling is still hidden.
    int ceilingRow() const { return _firstRowIndex - _upRows; }

    // The window

    /// Null for an empty cell, and outside the window.
    const BubbleRef& getCell(Cell cell) const;
    /// `BubbleType::EMPTY` where `getCell` is null.
    char codeAt(Cell cell) const;
    std::optional<Cell> getCellPos(const CoreBubble& bubble) const;

    /// The occupied cells that `matches(const CoreBubble&)` accepts, row by row.
    template <class Predicate>
    Cells cellsWhere(Predicate matches) const {
        Cells cells;
        for (int y = 0; y < Config::GRID_ROWS; ++y) {
            for (int x = 0; x < Config::GRID_COLS; ++x) {
                if (const BubbleRef& bubble = getCell({x, y}); bubble && matches(*bubble)) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }

    Cells getColor(char color) const;
    Cells getFirstLineBubbles() const;
    Cells getFixedBubbles() const;
    bool colorStillInGame(char color) const { return !getColor(color).empty(); }
    /// The lowest row that holds a bubble; 0 for an empty window too.
    int getLowestBubbles() const;

    // Groups

    /// The occupied cells that touch this one, in the order of `around`.
    Cells getNeighbors(Cell cell) const;
    /// The group that a cell belongs to, itself first: of its own code, or of any codes.
    Cells getAllNeighbors(Cell cell, bool sameBubble = true) const;
    /// The cell, whatever its code, and the bubbles of `color` that are connected to it.
    Cells getColorsNeighbors(Cell cell, char color) const;
    /// The bubbles that hang neither from row 0 nor from a fixed bubble.
    Cells getFlyingBubbles() const;
    /// The anchors of every group that touches nothing but anchors.
    Cells clearSticky() const;

    // The whole grid, whose cells count their rows from the top of the layout

    int countBubbles() const;
    /// All ten cells of the first row that holds a bubble, or else of the last row.
    Cells getFirstNoneEmptyLine() const;
    /// An empty cell is left alone.
    void setBubbleFixed(Cell wholeCell, bool fixed = true);
    /// Marks as fixed the first row that holds a bubble, and every anchor. Marks are never taken away.
    void fixSupports();
    /// A colour drawn from the bubbles that are left, so common colours come more often.
    char pickRegularColorOnWholeGrid() const;
    char pickRegularColorOnDisplayedGrid() const;

    // Changes

    /// Where a ball that came to rest at `pixel` settles: always in a free cell. None only when the window is full.
    std::optional<Cell> landingCell(Point pixel) const;
    /// `cell` must be free.
    void attachBubble(BubbleRef bubble, Cell cell);
    void removeBubbles(const Cells& cells);
    void preventLineDown(bool state = true) { _preventLineDown = state; }
    /// Moves the board down by a row, unless that is prevented and not forced.
    void lineDown(bool force = false);
    /// Takes a descent back, whatever the lock says. The row that leaves the window waits above it.
    void lineUp();

private:
    using Row = std::array<BubbleRef, Config::GRID_COLS>;

    const BubbleRef& getWholeCell(Cell wholeCell) const;
    BubbleRef& slotFor(Cell cell);
    void markRecent(int row);
    bool isHeldAt(Cell cell) const;

    Ref<LevelConfig> _config;
    std::vector<Row> _wholeGrid;
    /// The whole row that `_wholeGrid` starts with: negative once a bubble has landed above the layout.
    int _topRow = 0;
    int _wholeIndex = 0;
    int _firstRowIndex = -1;
    int _upRows = 0;
    bool _preventLineDown = false;
};

} // namespace vuzido
