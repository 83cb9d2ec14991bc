/*
 * Checks what a landing does to a board: matches, falls, the specials and their chains, the score,
 * and frost that spreads with time. A test builds a board from rows of codes, lands a ball of a
 * given code in a chosen cell, and compares the codes that are left or the record that the landing
 * returns. Areas are checked on a full board at both row parities, because a row's offset decides
 * which cells lie around a special. Frost depends on the clock, which the host moves forward by
 * hand.
 */
#include "game/board/Boards.h"
#include "game/board/rules/DestroyerManager.h"
#include "game/board/rules/Scoring.h"
#include "game/board/rules/SwitchManager.h"

namespace vuzido {
namespace {

using testing::UnorderedElementsAreArray;
using Rows = std::vector<std::string_view>;

class RulesTest : public BoardTest {
protected:
    // Code 7 is the colour that paint leaves, which is why painted cells show up as 7 in the
    // expected boards.
    Landing land(char code, Cell cell, int powerLevel = 1) {
        return DestroyerManager::land(grid, CoreBubble::create(code), cell, {powerLevel, '7'});
    }

    // Gives the twelve rows from row 0 down as one string, the same form as the expected layouts,
    // so the two compare directly.
    std::string board() const {
        std::string codes;
        for (int i = 0; i < 120; ++i) {
            codes += grid.codeAt({i % 10, i / 10});
        }
        return codes;
    }

    /// What a special takes or paints on a full board: rows -4 to 0, columns -3 to 2, the special itself left out.
    std::string areaOf(char code, int powerLevel, bool evenRow, int descents) {
        // Fourteen rows put two above the screen, so that a descent brings in a full row and
        // leaves no gap at the top.
        buildFrom(filled(14, '1'));
        for (int i = 0; i < descents; ++i) {
            grid.lineDown();
        }
        // After one descent the parities are swapped, so the wanted kind of row is found at 6 or 7
        // by asking the grid.
        const Cell cell{5, grid.isEven(6) == evenRow ? 6 : 7};
        // The special needs an empty cell to land in.
        grid.removeBubbles({cell});
        const Landing landing = DestroyerManager::manage(grid, CoreBubble::create(code), cell, {powerLevel, '7'});
        // The board is all ones, so a 7 can only have come from paint. Painted and destroyed cells
        // together make up the reach.
        Cells reached = grid.getColor('7');
        reached += landing.destroyed;
        std::erase(reached, cell);

        std::string picture = "...... ...... ...... ...... ......";
        for (const Cell one : reached) {
            // Each row takes seven places, six columns and a space, and the special's own cell is
            // place 31. One row up and one column left gives 3 * 7 + 2 = 23. A cell one column too
            // far in an upper row overwrites a space and spoils the comparison, and one below the
            // special makes at() throw.
            picture.at((one.y - cell.y + 4) * 7 + one.x - cell.x + 3) = '#';
        }
        return picture;
    }
};

TEST_F(RulesTest, EachSpecialReachesItsAreaAtEveryPowerAndParity) {
    struct Area {
        char code;
        int powerLevel;
        // Members are set in order, so odd can copy even when an entry gives a single picture.
        std::string_view even, odd = even;
    };
    // The groups run from four rows above the special to its own row. D at power 1 takes three
    // cells in the row above, in columns -1 to 1. A at power 6 keeps nothing but the two cells at
    // its sides.
    const Area areas[]{
        {'D', 0, "...... ...... ...... ...... ......"},
        {'D', 1, "...... ...... ...... ..###. ......"},
        {'D', 2, "...... ...... ...#.. ..#### ......"},
        {'D', 3, "...... ...... ...##. .##### ......"},
        {'D', 4, "...... ...... ..###. ###### ......"},
        {'D', 5, "...... ..##.. ..###. ###### ......"},
        {'C', 1, "...... ...... ...... ..###. ......"},
        {'C', 2, "...... ...... ...##. ..###. ......"},
        {'C', 3, "...... ...... ..###. ..#### ......"},
        {'C', 4, "...... ..##.. ..###. ..#### ......"},
        {'C', 5, "..##.. ..###. ..###. .##### ......"},
        {'A', 1, "...... ...... ...#.. ...##. ..#.#.", "...... ...... ...#.. ..##.. ..#.#."},
        {'A', 2, "...... ...#.. ...#.. ...##. ..#.#.", "...... ...#.. ...#.. ..##.. ..#.#."},
        {'A', 3, "...... ....#. ...##. ...### ..#.#.", "...... ...#.. ..##.. ..###. ..#.#."},
        {'A', 4, "...... ...##. ...##. ...### ..#.#.", "...... ..##.. ..##.. ..###. ..#.#."},
        {'A', 5, "...#.. ...##. ...##. ..#### ..#.#.", "..#... ..##.. ..###. .####. ..#.#."},
        {'A', 6, "...... ...... ...... ...... ..#.#."},
    };
    for (const Area& area : areas) {
        // With and without a descent the same picture must come out, so the area depends on the
        // offset of the row and not on its number.
        for (const int descents : {0, 1}) {
            SCOPED_TRACE(testing::Message() << area.code << " at power " << area.powerLevel << ", " << descents);
            EXPECT_EQ(areaOf(area.code, area.powerLevel, true, descents), area.even);
            EXPECT_EQ(areaOf(area.code, area.powerLevel, false, descents), area.odd);
        }
    }
}

TEST_F(RulesTest, ALandingLeavesTheRightBoard) {
    struct Case {
        std::string_view what;
        Rows before;
        char code;
        Cell cell;
        Rows after;
    };
    // Every shot here has power 1. In the anchor case the 3 loses the ones above it but still
    // touches the 8 below, so it stays; without an anchor it falls with what hangs from it. Weak
    // music passes over gaps: on a full row it takes columns 2 to 4, but with 2 and 4 empty it
    // goes on to columns 1 and 5. Lightning fired between a 1 and a 2 clears both colours from the
    // whole board and leaves the threes and the M.
    const Case cases[]{
        {"three match", {"2110000000"}, '1', {3, 0}, {"2000000000"}},
        {"two do not", {"2210000000"}, '1', {3, 0}, {"2211000000"}},
        {"what hung from a match falls", {"2011000000", "0003000000", "00M4000000"}, '1', {4, 0}, {"2000000000"}},
        {"an anchor holds",
         {"2011000000", "0003000000", "0080000000"},
         '1',
         {4, 0},
         {"2000000000", "0003000000", "0080000000"}},
        {"idle anchors go", {"2000000000", "0000000000", "0088110000"}, '1', {6, 2}, {"2000000000"}},
        {"a touched bomb takes the shot too", {"3ME0400000", "00N0000000"}, '1', {3, 1}, {"3000400000"}},
        {"a touch breaks a whole patch", {"RRR0SS2S00"}, '1', {3, 0}, {"0001002S00"}},
        {"so does a blast beside it", {"RRR20000S0"}, 'E', {4, 0}, {"00000000S0"}},
        {"touched lightning takes the shot's colour", {"1213G00001"}, '1', {5, 0}, {"0203000000"}},
        {"shot lightning takes the colours around it", {"1231023M12"}, 'G', {4, 0}, {"0030003M00"}},
        {"lightning reaches through its twin", {"3123G00132"}, 'G', {5, 0}, {"0120000102"}},
        {"a rainbow takes every group that it touches", {"2MM0881200"}, 'F', {3, 0}, {"2000001200"}},
        {"paint defuses a bomb and spares obstacles", {"11EM211111"}, 'C', {3, 1}, {"117M711111"}},
        {"a flame melts ice only", {"11NM111111", "00P0N00000"}, 'A', {3, 1}, {"110M111111", "00P0000000"}},
        {"music breaks the glass beside it", {"1111111111", "00P0000000"}, 'D', {3, 1}, {"1100011111"}},
        {"weak music looks further", {"1201034000"}, 'D', {3, 1}, {"1000004000"}},
        {"freeze puts out fire and stays", {"1O0O100000"}, 'B', {2, 0}, {"10R0100000"}},
        {"freeze beside a bomb only sets it off", {"O0E1200000"}, 'B', {1, 0}, {"O000200000"}},
        {"lava does nothing", {"II00000000"}, 'I', {2, 0}, {"III0000000"}},
    };
    for (const Case& one : cases) {
        build(one.before);
        land(one.code, one.cell);
        EXPECT_EQ(board(), LevelDriver::rows(one.after)) << one.what;
    }
}

TEST_F(RulesTest, AChainSetsOffEachSpecialOnceAndPopsNoCellTwice) {
    build({"1111111111", "0000EH0000", "000D000000"});
    const Landing landing = land('E', {4, 2});
    std::string fired;
    for (const Activation& activation : landing.activations) {
        fired += activation.code;
    }
    // The shot E sets off the D beside it and the E and H above it, each once, although the second
    // E also touches the D, the H and the shot.
    EXPECT_EQ(fired, "EDEH");
    // The second E adds just {3, 0} and {4, 0}; its other occupied neighbours are already in the
    // list and must not be popped or scored again.
    EXPECT_EQ(landing.destroyed, (Cells{{4, 2}, {3, 2}, {4, 1}, {5, 1}, {3, 0}, {4, 0}}));
}

TEST_F(RulesTest, ScoresGrowWithTheCombo) {
    Scoring scoring;
    EXPECT_EQ(scoring.land(3, 2).walls, 200);
    // The points rise by 60 with each landing in a row and stop at 240.
    for (const int points : {60, 120, 180, 240, 240}) {
        EXPECT_EQ(scoring.land(4, 0).pops, points);
    }
    // Rebounds earn nothing when nothing pops, and such a landing ends the combo, so the next
    // three bubbles bring only 30.
    EXPECT_EQ(scoring.land(0, 2).walls, 0);
    EXPECT_EQ(scoring.land(3, 0).pops, 30);
    EXPECT_EQ(scoring.land(1, 0).pops, 0);
    EXPECT_EQ(Scoring::fall(1), 0);
    EXPECT_EQ(Scoring::fall(3), 48);
}

TEST_F(RulesTest, FrostWalksAtThePowersPaceUntilItIsHemmedIn) {
    for (const auto& [powerLevel, delayMs] : {std::pair{1, 5000}, {2, 4000}, {3, 3500}, {4, 3000}, {5, 2000}}) {
        build({"RO8M100000"});
        SwitchManager frost(grid);
        frost.add(grid.getCell({0, 0}), powerLevel);
        // Stops 50 ms short of a step. After the pause the same wait still brings no step, so
        // resuming begins the whole delay again; the next 100 ms carry it past the end.
        host.pass(delayMs - 50);
        frost.pause();
        host.pass(20'000);
        frost.resume();
        host.pass(delayMs - 50);
        EXPECT_EQ(grid.getColor('R').size(), 1);
        host.pass(100);
        EXPECT_EQ(grid.getColor('R').size(), 2);

        grid.lineDown();
        host.pass(20'000);
        // The descent moves the frost to row 1 and the walk goes on from there. It takes the
        // anchor in column 2 as well, then stops at the M, and the 1 behind it is never reached.
        EXPECT_THAT(grid.getColor('R'), UnorderedElementsAreArray(Cells{{0, 1}, {1, 1}, {2, 1}}));
    }
}

} // namespace
} // namespace vuzido
