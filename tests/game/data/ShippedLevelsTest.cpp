// The form of every level in assets/xml/levels.xml, so that a slip in the editor cannot ship a broken board.

#include "game/data/BubbleType.h"
#include "game/data/Config.h"
#include "game/data/Constantes.h"
#include "game/data/ConstantesWorlds.h"
#include "game/data/LevelsDocument.h"
#include "game/data/WorldVO.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace vuzido {
namespace {

using namespace BubbleType;

constexpr int COLUMNS = Config::GRID_COLS;
// Rows on the board at the start. A longer layout keeps the rest above them, at the front of its
// string.
constexpr int STARTING_ROWS = 12;
// The highest character number that may speak in a dialogue.
constexpr int SORCERER = 4;
// Must stay in ascending character order without repeats, because it is compared with a sorted set
// of the codes in use.
constexpr std::string_view BOARD_CODES = "012345678ABCDEFGHIMNOPQRS";

// Signed, so that it compares properly with cell numbers that may be negative.
int cellCount(const std::string& layout) {
    return static_cast<int>(layout.size());
}

/// The occupied cells that touch a cell. Odd rows sit half a cell to the left.
std::vector<int> neighbors(const std::string& layout, int cell) {
    const int row = cell / COLUMNS;
    const int shift = -(row % 2);
    // Two beside, two above, two below. Cell 23 in even row 2 touches 13, 14, 33 and 34 in the
    // rows around it; cell 13 in odd row 1 touches 2, 3, 22 and 23.
    const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {shift, -1}, {shift + 1, -1}, {shift, 1}, {shift + 1, 1}};
    std::vector<int> found;
    for (const auto& [across, down] : steps) {
        const int column = cell % COLUMNS + across;
        const int other = (row + down) * COLUMNS + column;
        // The column is checked as well as the cell number: column -1 of row 1 would otherwise be
        // read as cell 9, at the far end of row 0. Both limits come before the layout is read.
        if (column >= 0 && column < COLUMNS && other >= 0 && other < cellCount(layout) && layout[other] != EMPTY) {
            found.push_back(other);
        }
    }
    return found;
}

/// What is left of a layout without the bubbles that hang from its top row or from an anchor.
std::string unsupported(std::string layout) {
    std::vector<int> held;
    for (int cell = 0; cell < cellCount(layout); ++cell) {
        // The walk starts from each bubble in the top row, and further down from anchors only.
        if (cell < COLUMNS ? layout[cell] != EMPTY : layout[cell] == FIXED) {
            held.push_back(cell);
        }
    }
    while (!held.empty()) {
        const int cell = held.back();
        held.pop_back();
        // Emptying a cell as it is taken marks it as visited, so neighbors no longer returns it
        // and the walk comes to an end. A cell may be waiting twice, which does no harm.
        layout[cell] = EMPTY;
        const std::vector<int> next = neighbors(layout, cell);
        held.insert(held.end(), next.begin(), next.end());
    }
    // What remains are the codes of loose bubbles; an empty string means that everything hangs.
    std::erase(layout, EMPTY);
    return layout;
}

std::string startingBoard(const LevelVO& level) {
    // Takes the last 120 codes: a layout of 160 starts at 40. The data must be at least that long,
    // or substr throws. The cut falls before an even row when the layout has an even number of
    // rows, so the offsets that neighbors assumes still hold.
    return level.data.substr(level.data.size() - STARTING_ROWS * COLUMNS);
}

class ShippedLevels : public testing::Test {
protected:
    // The checks here are fatal, and a failure in SetUp keeps the test body from running on a
    // document that was not read.
    void SetUp() override {
        // Binary mode leaves line ends as they are, which the byte comparison with the written
        // form relies on.
        std::ifstream file(VUZIDO_LEVELS_FILE, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), {});
        const auto parsed = LevelsDocument::read(text);
        ASSERT_TRUE(parsed);
        document = *parsed;
        ASSERT_EQ(document.worlds.size(), Config::WORLDS_NAME.size());

        for (const LevelRecord& level : document.tutorial) {
            levels["tutorial " + std::to_string(level.id)] = level.toLevelVO();
        }
        for (const WorldRecord& world : document.worlds) {
            for (const SceneRecord& scene : world.scenes) {
                for (const LevelRecord& level : scene.levels) {
                    // The key doubles as the name shown in failures, and the dialogue test looks
                    // levels up by it.
                    levels[levelKey(world.id, scene.id, level.id)] = level.toLevelVO();
                }
            }
        }
    }

    std::string text;
    // Each test gets its own copy, so the one that sorts the worlds does not disturb the others.
    LevelsDocument document;
    std::map<std::string, LevelVO> levels;
};

TEST_F(ShippedLevels, AreStoredAsTheEditorSavesThem) {
    // A plain truth check, because EXPECT_EQ would print both documents in full. The file ends
    // with a line break that write does not add.
    EXPECT_TRUE(document.write() + '\n' == text);
}

TEST_F(ShippedLevels, FillEverySceneOfTheMapWithBothKinds) {
    EXPECT_EQ(document.tutorial.size(), 4u);
    for (const WorldRecord& world : document.worlds) {
        const std::string_view name = Config::WORLDS_NAME.at(world.id);
        SCOPED_TRACE(name);
        // New worlds have the full number of scenes, the others a single one.
        EXPECT_EQ(std::ssize(world.scenes), ConstantesWorlds::isNewWorld(name) ? Constantes::MAX_SCENES : 1);
        for (const SceneRecord& scene : world.scenes) {
            EXPECT_EQ(std::ssize(scene.levels), Constantes::MAX_LEVELS);
            std::set<std::string> kinds;
            for (const LevelRecord& level : scene.levels) {
                kinds.insert(level.type);
            }
            // The set drops repeats, so a scene needs at least one level of each kind and may have
            // no third.
            EXPECT_THAT(kinds, testing::UnorderedElementsAre(LevelVO::CLEANER, LevelVO::COMPRESSOR));
        }
    }
}

TEST_F(ShippedLevels, HaveWellFormedLayoutsWithNothingLoose) {
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        const std::string& layout = level.data;
        // These two come first and are fatal, since the checks below rely on full rows and on an
        // even number of them.
        ASSERT_GE(cellCount(layout), STARTING_ROWS * COLUMNS);
        ASSERT_EQ(cellCount(layout) % (2 * COLUMNS), 0);
        EXPECT_EQ(layout.find_first_not_of(BOARD_CODES), std::string::npos);
        // Visits cells 10, 30, 50 and so on, the first column of each odd row, which lies half
        // outside the board.
        for (int cell = COLUMNS; cell < cellCount(layout); cell += 2 * COLUMNS) {
            EXPECT_EQ(layout[cell], EMPTY) << "in the hidden column of row " << cell / COLUMNS;
        }
        // Rows above the starting twelve are for compressor levels, which bring them down; a
        // cleaner level has exactly twelve.
        EXPECT_EQ(cellCount(layout) > STARTING_ROWS * COLUMNS, level.type == LevelVO::COMPRESSOR);
        EXPECT_EQ(unsupported(layout), "");
        // The starting board is checked again without the rows above it, since there its own top
        // row is what holds the rest.
        EXPECT_EQ(unsupported(startingBoard(level)), "");
    }
}

TEST_F(ShippedLevels, LetEveryObstacleFall) {
    for (const auto& [name, level] : levels) {
        for (int cell = 0; cell < cellCount(level.data); ++cell) {
            if (!isObstacle(level.data[cell]) && level.data[cell] != SPECIAL_LAVA) {
                continue;
            }
            // The top row is the ceiling, where a bubble would have nothing above it to lose.
            EXPECT_GE(cell, COLUMNS) << name << " has an obstacle on the ceiling";
            for (const int other : neighbors(level.data, cell)) {
                EXPECT_NE(level.data[other], FIXED) << name << " has an obstacle on an anchor";
            }
            // Held up from below, it could end as the highest bubble, and the highest row never falls.
            const std::string_view below = std::string_view(level.data).substr(cell - cell % COLUMNS);
            // The view begins at the obstacle's own row, so no anchor may stand in that row or the
            // twelve below it. For an obstacle at cell 47 the view starts at 40: an anchor at 160
            // is refused and one at 170 passes. With no anchor at all find returns npos, the
            // largest value, which passes too.
            EXPECT_GE(below.find(FIXED), std::size_t{(STARTING_ROWS + 1) * COLUMNS})
                << name << " has an obstacle over an anchor";
        }
    }
}

TEST_F(ShippedLevels, AllStartDifferentlyAndUseEveryKindOfBubble) {
    std::map<std::string, std::string> nameByBoard;
    std::set<char> used;
    for (const auto& [name, level] : levels) {
        // When the board is already known, emplace stores nothing and returns the earlier entry,
        // whose name goes into the message. Levels that differ only in the rows above the start
        // count as repeats.
        const auto [first, isNew] = nameByBoard.emplace(startingBoard(level), name);
        EXPECT_TRUE(isNew) << name << " repeats " << first->second;
        used.insert(level.data.begin(), level.data.end());
    }
    // Fails both for a code that no level uses and for one that is not in the list.
    EXPECT_EQ(std::string(used.begin(), used.end()), BOARD_CODES);
}

TEST_F(ShippedLevels, HavePlayableSettingsAndRisingThresholds) {
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        // At a pace of 1 or less an emptied board is not pushed down, and the player would sit waiting.
        EXPECT_GT(level.downSpeed, 1);
        // One rate for each special that the launcher can deal; it ignores a list of three.
        EXPECT_EQ(level.specialRates.size(), 4u);
        EXPECT_GT(level.threshold1, 0);
        // Strictly rising, because a score that equals a threshold reaches it: two equal ones
        // would give two stars at once.
        EXPECT_GT(level.threshold2, level.threshold1);
        EXPECT_GT(level.threshold3, level.threshold2);
    }
}

TEST_F(ShippedLevels, OpenEachWorldWithADialogueForEveryCharacter) {
    for (const WorldRecord& world : document.worlds) {
        SCOPED_TRACE(Config::WORLDS_NAME.at(world.id));
        // The dialogues belong to the first level of the first scene, and at() throws if that
        // level is missing.
        const std::vector<CutSceneVO>& cutScenes = levels.at(levelKey(world.id, 0, 0)).cutScenes;
        ASSERT_EQ(cutScenes.size(), Config::CHARACTERS.size());
        // A cut scene's place in the list is the number of the character it is played for.
        for (int character = 0; character < std::ssize(cutScenes); ++character) {
            std::set<int> speakers;
            for (const SpeechVO& line : cutScenes[character].speech) {
                EXPECT_NE(line.speech, "");
                EXPECT_LE(line.character, SORCERER);
                speakers.insert(line.character);
            }
            // Fatal, because two speakers also guarantee a first line for the check below.
            ASSERT_EQ(speakers.size(), 2u) << "the stage has room for two";
            // The player's character has the first word, and the other speaker answers.
            EXPECT_EQ(cutScenes[character].speech.front().character, character);
        }
    }
}

TEST_F(ShippedLevels, UnlockEveryWorldInTurnAtTwoStarsALevel) {
    const auto price = [](const WorldRecord& world) { return Constantes::STARS_TO_UNLOCK.at(world.id); };
    // Worlds open by price, not by their place in the document, so from here on they are
    // identified by id.
    std::sort(document.worlds.begin(), document.worlds.end(),
              [&](const WorldRecord& a, const WorldRecord& b) { return price(a) < price(b); });
    int stars = 0;
    for (const WorldRecord& world : document.worlds) {
        // The check comes before the world's own stars are added, so each price must be covered by
        // the cheaper worlds alone, and the cheapest world must cost nothing.
        EXPECT_GE(stars, price(world)) << Config::WORLDS_NAME.at(world.id);
        for (const SceneRecord& scene : world.scenes) {
            // Two of the three stars per level. With 10 levels played, a world may cost up to 20.
            // Tutorial levels are left out of the sum.
            stars += 2 * static_cast<int>(scene.levels.size());
        }
    }
}

} // namespace
} // namespace vuzido
