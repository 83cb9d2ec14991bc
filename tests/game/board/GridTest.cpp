/*
 * Checks the grid by itself: building from a layout, mapping between cells and pixels, moving by
 * rows, settling a ball, copying and storing back. Layouts longer than twelve rows keep the
 * surplus above the screen at negative row numbers, and each descent brings one of those rows into
 * view. A row's half-cell offset moves with its bubbles, so one descent swaps the parity of every
 * row number, and neighbours must be worked out from the current parity. The last case lets a
 * faller drive the grid frame by frame.
 */
#include "game/board/Boards.h"
#include "game/board/rules/CompressorFaller.h"

namespace vuzido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GridTest = BoardTest;

TEST_F(GridTest, DrawsRandomCodesOnceAndFromTheRightColours) {
    const auto layout = Levels::INIT_GRID(3, std::string(100, 'X') + std::string(100, '?') + "8E0");
    // X draws from the three colours given, while ? may draw from all seven. The 8 at index 200 is
    // the first code left as it was, and 203 codes round up to 21 rows of ten.
    EXPECT_EQ(layout->lvl.substr(0, 100).find_first_not_of("123"), std::string::npos);
    EXPECT_EQ(layout->lvl.find_first_not_of("1234567"), 200);
    EXPECT_NE(layout->lvl.find_first_of("4567"), std::string::npos);
    EXPECT_EQ(layout->totalLines, 21);
}

TEST_F(GridTest, MapsCellsToPixelsAndBack) {
    // With cells of 40 pixels, rows are 35 apart and odd ones sit 20 to the left, so {1, 1} has
    // its centre at 40, 55. Row 0 ends at y 34, and y -1 must round down to row -1, not towards 0.
    Config::CELL_SIZE = 40;
    buildFrom(filled(12, '1'));
    EXPECT_EQ(grid.gridToPixel({0, 0}), (Point{20, 20}));
    EXPECT_EQ(grid.gridToPixel({1, 1}), (Point{40, 55}));
    EXPECT_EQ(grid.pixelToGrid({40, 55}), (Cell{1, 1}));
    EXPECT_EQ(grid.pixelToGrid({19, 34}), (Cell{0, 0}));
    EXPECT_EQ(grid.pixelToGrid({19, 35}), (Cell{0, 1}));
    EXPECT_EQ(grid.pixelToGrid({19, -1}).y, -1);
    EXPECT_EQ(grid.getNeighbors({3, 4}), (Cells{{2, 4}, {4, 4}, {3, 3}, {4, 3}, {3, 5}, {4, 5}}));
    grid.lineDown();
    EXPECT_EQ(grid.getNeighbors({3, 4}), (Cells{{2, 4}, {4, 4}, {2, 3}, {3, 3}, {2, 5}, {3, 5}}));
}

TEST_F(GridTest, DescendsThroughItsHiddenRowsAndPastItsTop) {
    buildFrom("2222222222"
              "0333333333" +
              filled(12, '1'));
    EXPECT_EQ(grid.ceilingRow(), -2);
    // The hold stops a plain descent, but lineDown(true) goes ahead in spite of it.
    grid.preventLineDown();
    grid.lineDown();
    EXPECT_EQ(grid.codeAt({5, 0}), '1');
    grid.lineDown(true);
    EXPECT_EQ(grid.codeAt({5, 0}), '3');
    EXPECT_TRUE(grid.isOdd(0));
    grid.lineDown(true);
    grid.lineDown(true);
    // Three descents use up the two hidden rows and leave row 0 empty. The bubbles still count as
    // held, and the lowest row goes from 11 to 14.
    EXPECT_THAT(grid.getFirstLineBubbles(), IsEmpty());
    EXPECT_THAT(grid.getFlyingBubbles(), IsEmpty());
    EXPECT_EQ(grid.getLowestBubbles(), 14);

    const int before = grid.countBubbles();
    // Both cells lie just outside the occupied rows, one above the top and one below the lowest.
    grid.attachBubble(CoreBubble::create('4'), {5, 0});
    grid.attachBubble(CoreBubble::create('5'), {5, 15});
    EXPECT_EQ(grid.countBubbles(), before + 2);
    EXPECT_EQ((std::string{grid.codeAt({5, 0}), grid.codeAt({5, 1}), grid.codeAt({5, 15})}), "425");
}

TEST_F(GridTest, AnUpwardMoveTakesADescentBack) {
    build({"1000000000", "0200000000"});
    // The flag is cleared first, so that finding it set at the end proves that coming back into
    // view marks the bubble as recent again.
    grid.getCell({0, 0})->recent = false;
    grid.lineUp();
    EXPECT_EQ(grid.codeAt({1, 0}), '2');
    EXPECT_TRUE(grid.isOdd(0));
    EXPECT_EQ(grid.ceilingRow(), -1);
    grid.lineDown();
    EXPECT_TRUE(grid.getCell({0, 0})->recent);
}

TEST_F(GridTest, MakesAWinnableBoardOfAnyLayout) {
    // Unknown codes become empty cells, and the first column of odd rows holds nothing: 120 ones
    // lose six and leave 114, 25 lose one and leave 24.
    const std::pair<std::string, int> layouts[]{
        {"", 0}, {"123", 3}, {"1z\xff 1", 2}, {std::string(120, '1'), 114}, {std::string(25, '1'), 24}};
    for (const auto& [layout, bubbles] : layouts) {
        buildFrom(layout);
        EXPECT_EQ(grid.countBubbles(), bubbles) << layout;
        // A bubble out of reach of cellsWhere or removeBubbles would stay in the count, and the
        // board could not be cleared.
        grid.removeBubbles(grid.cellsWhere([](const CoreBubble&) { return true; }));
        EXPECT_EQ(grid.countBubbles(), 0) << layout;
    }
}

TEST_F(GridTest, SettlesABallInAFreeCellThatTouchesSomething) {
    build({"1111111111", "0001110000", "0001100000"});
    const auto landingAt = [&](Cell cell) { return grid.landingCell(grid.gridToPixel(cell)); };
    // The first cell is the hidden column of an odd row, the second is past the right edge and the
    // third is taken, so each ball moves to a cell beside it.
    EXPECT_EQ(landingAt({0, 1}), (Cell{1, 1}));
    EXPECT_EQ(landingAt({10, 1}), (Cell{9, 1}));
    EXPECT_EQ(landingAt({5, 1}), (Cell{5, 2}));
    // Cell {4, 1} has all six neighbours taken, so the search must go beyond them. The others are
    // taken, above the top, or far from every bubble.
    for (const Cell awkward : {Cell{4, 1}, Cell{0, 0}, Cell{4, -3}, Cell{4, 20}, Cell{8, 5}}) {
        const Cell cell = landingAt(awkward).value();
        EXPECT_TRUE(grid.canHold(cell) && !grid.getCell(cell) && !grid.getNeighbors(cell).empty());
    }
}

TEST_F(GridTest, ACopyIsIndependentAndStoringBackTrimsEmptyRows) {
    const auto layout = Levels::INIT_GRID(3, LevelDriver::rows({"1100000000", "0200000000", "3000000000"}));
    grid.build(layout);
    const DiamondGrid copy(grid);
    copy.getCell({0, 0})->color = '7';
    grid.removeBubbles({{1, 0}});
    EXPECT_EQ(copy.countBubbles(), 4);

    grid.writeCurrentGridToConfig();
    // The twelve rows shrink to four, the three in use and an empty one. The first code is still
    // 1, so the 7 painted on the copy did not reach the grid.
    EXPECT_EQ(layout->lvl, "1000000000020000000030000000000000000000");
}

TEST_F(GridTest, TheCompressorKeepsItsPaceAndPushesAShortBoardDown) {
    const auto descents = [&](double secondsPerRow, int frames) {
        CompressorFaller faller(grid, secondsPerRow);
        std::vector<int> moments;
        int frame = 0;
        faller.addEventListener(GridFaller::GRID_DOWN, faller, [&] { moments.push_back(frame); });
        while (++frame <= frames) {
            // Tells the faller that the board is still moving for the 14 frames after a descent.
            faller.step(!moments.empty() && frame - moments.back() < 15);
        }
        return moments;
    };
    build({"1111111111"});
    // One second is 60 frames, and the frames spent moving do not add to it.
    EXPECT_THAT(descents(1, 180), ElementsAre(59, 119, 179));

    grid.preventLineDown();
    // The short board is pushed down every 15 frames at first, then the pace of 90 frames takes
    // over. The two runs report eight descents but the lowest row ends at 6, so a reported descent
    // need not have moved the board.
    EXPECT_THAT(descents(1.5, 180), ElementsAre(1, 16, 31, 89, 179));
    EXPECT_EQ(grid.getLowestBubbles(), 6);
}

} // namespace
} // namespace vuzido
