/*
 * Drives the level editor on the headless host by clicks, typed text and painted strokes, then
 * checks what reaches the levels file and what is refused or asked first. A test shapes `levels`,
 * and `open()` serves that document and launches the editor. The fixture's intercept answers the
 * load and mirrors the served text to disk, while posts go to `LocalBackend` unless `scriptReply`
 * is set. `save()` parses the file back from disk, so expectations rest on stored text and not on
 * the editor's own state. Changes to `levels` after `open()` alter expectations only.
 */
#include "admin/editor/Editor.h"

#include "admin/ToolFixture.h"
#include "admin/editor/DataManager.h"
#include "admin/editor/LevelCheck.h"
#include "admin/editor/SlotBubble.h"
#include "platform/display/Image.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"

#include <filesystem>

namespace vuzido::admin {
namespace {

using ConstantesEditor::CELL_SIZE;
using testing::ElementsAre;
using testing::EndsWith;

// Rows are 10 cells wide and '0' is an empty cell. `board("1X3R")` gives those 4 codes and 116
// zeros, 120 characters in all. `resize` would also cut a `start` longer than `rows * 10`.
std::string board(std::string start, std::size_t rows = 12) {
    start.resize(rows * 10, '0');
    return start;
}

class EditorTest : public ToolFixture {
protected:
    EditorTest() {
        // Level 1 has 12 rows and no descent of its own. Level 2 is a compressor with 30 rows,
        // which tests use for the "Down speed" field and for scrolling.
        levels.tutorial = {{.speed = "18", .data = board("1X3R")},
                           {.speed = "20", .type = "compressor", .downSpeed = "7.5", .data = board("22", 30)}};
        const LevelRecord some{.data = board("1")};
        levels.worlds = {{.scenes = {{.levels = {some}}, {.levels = {some, {.speed = "33", .data = board("1")}}}}}};
        // An empty optional lets the request go on to the network handler, which is the backend.
        // Forms are checked first, so a post never gets the levels document as its reply.
        host.http().intercept = [this](const HttpRequest& request) -> std::optional<ScriptedHttp::Reply> {
            if (request.form)
                return scriptReply;
            // The draft's name, new-levels.xml, also contains this text, so the load from another
            // server is answered here too.
            if (!contains(request.url, "levels.xml"))
                return std::nullopt;
            // The server holds what it serves, as the file script's own checks expect.
            if (documentReply.response.ok())
                replaceFile(levelsFile().string(), documentReply.response.body);
            return documentReply;
        };
    }

    // Set `levels` before this call. The text is served without a final newline, while a save
    // stores one, so a stored "\n" at the end shows that a save really wrote the file.
    void open() {
        documentReply = {{200, levels.write()}};
        launch<Editor>();
    }

    // Even rows sit half a cell to the right of odd ones: cell(0, 3) is centred 3.5 cells across
    // and cell(1, 3) is centred 3. The conversion goes through the "cells" object, so the point
    // follows the board when it scrolls.
    Point cell(int row, int column) {
        return find("cells").localToGlobal({CELL_SIZE * (column + (row % 2 ? 0 : 0.5)), CELL_SIZE * (row + 0.5)});
    }

    // Saves are the requests that carry a form, so an empty result means the editor refused before
    // sending anything.
    std::vector<HttpRequest> posts() {
        std::vector<HttpRequest> all = host.http().requests;
        std::erase_if(all, [](const HttpRequest& request) { return !request.form; });
        return all;
    }

    std::filesystem::path levelsFile() const { return backend.folder() / "levels.xml"; }
    std::string stored() const { return readFile(levelsFile()).value(); }

    /// Presses Save, and reads what the server then holds.
    LevelsDocument save() {
        click("Save");
        EXPECT_FALSE(shows("Nothing was saved"));
        return LevelsDocument::read(stored()).value();
    }

    LevelsDocument levels;
    ScriptedHttp::Reply documentReply;
    std::optional<ScriptedHttp::Reply> scriptReply;
};

TEST_F(EditorTest, EveryCodeOfThePaletteHasTheGamesPicture) {
    open();
    const auto pictures = StageQuery::all<Image>();
    const auto swatches = StageQuery::all<SlotBubble>();
    ASSERT_EQ(swatches.size(), 24u);
    for (const SlotBubble* swatch : swatches) {
        const auto inSwatch = [swatch](const Image* picture) { return picture->isInside(*swatch); };
        // "Empty" must have no picture and the other 23 swatches must have one. Comparing the two
        // booleans checks both directions at once.
        EXPECT_EQ(std::any_of(pictures.begin(), pictures.end(), inSwatch), swatch->name != "Empty") << swatch->name;
    }
}

TEST_F(EditorTest, NoShippedLevelChangesOnItsWayThroughThePanelAndTheGrid) {
    const std::string shipped = readFile(VUZIDO_LEVELS_FILE).value();
    levels = LevelsDocument::read(shipped).value();
    open();
    PanelEditor& panel = *StageQuery::first<PanelEditor>();
    LayoutGrid& grid = *StageQuery::first<LayoutGrid>();
    // Feeds each level in and takes it back out, as opening and saving it would. The layout comes
    // from the grid, so it is put back after `panel.level()` has replaced the whole record.
    const auto passThrough = [&](std::vector<LevelRecord>& list, int world) {
        for (LevelRecord& level : list) {
            panel.feed(level, world, level.id);
            grid.setLayout(level.data);
            level = panel.level();
            level.data = grid.layout();
            EXPECT_EQ(LevelCheck::findFault(level), std::nullopt);
        }
    };
    passThrough(levels.tutorial, ConstantesEditor::TUTORIAL_ZONE);
    passThrough(levels.temporary, ConstantesEditor::TEMPORARY);
    for (WorldRecord& world : levels.worlds) {
        for (SceneRecord& scene : world.scenes)
            passThrough(scene.levels, world.id);
    }
    // The text must match to the byte, or a save would alter levels nobody touched. EXPECT_TRUE
    // prints only the boolean on failure, not both whole documents.
    EXPECT_TRUE(levels.write() + "\n" == shipped);
}

TEST_F(EditorTest, PaintingSurvivesAddedRowsAndUnknownCodesStayUntilPaintedOver) {
    open();
    click("Anchor");
    // The Anchor (8) lands on the unknown code R and replaces it, while the unknown X beside it
    // must survive.
    host.tap(cell(0, 3));
    click("Moon");
    // The stroke starts 0.75 of a cell left of column 1, yet column 0 must stay empty: only
    // columns 1 to 3 turn to 5.
    host.drag(cell(1, 1) - Point{CELL_SIZE * 0.75, 0}, cell(1, 3));
    // This one runs off the right edge. Column 9 is painted, and nothing may wrap round to the
    // start of the next row.
    host.drag(cell(1, 9), cell(1, 9) + Point{CELL_SIZE, 0});
    click("add row");

    // One click on "add row" puts two blank rows on top. An even number leaves each old row on its
    // odd or even place, and so keeps its half-cell shift.
    const std::string expected = board("", 2) + board("1X380000000555000005");
    EXPECT_EQ(save().tutorial[0].data, expected);
    EXPECT_EQ(host.window().clipboardText, expected);
}

TEST_F(EditorTest, ATallBoardOpensAtItsBottomAndIsPaintedWhereItIsScrolledTo) {
    open();
    click("lvl 2");
    click("Heart");
    // Row 29 can be tapped without scrolling only because the board opens at its bottom.
    host.tap(cell(29, 9));
    host.wheel(cell(29, 9), -100);
    // After the wheel the top rows are in view. The stroke runs 5.5 cells across, midway between
    // the centres of columns 5 and 6 in row 1, so that row's result is left unchecked.
    host.drag(cell(0, 5), cell(2, 5));

    const std::string data = save().tutorial[1].data;
    EXPECT_EQ(data.substr(0, 10), "2200010000");
    EXPECT_EQ(data.substr(20, 10), "0000010000");
    EXPECT_EQ(data.substr(290), "0000000001");
}

TEST_F(EditorTest, ATypedLayoutIsSavedInWholeRows) {
    open();
    // Typed text is padded to whole rows, and to at least 20 of them: 1 character becomes 200, and
    // 205 become 210, which is 21 rows. The unknown X is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"7", board("7", 20)},
        {std::string(205, '2'), board(std::string(205, '2'), 21)},
        {"1X", board("1X", 20)},
    };
    for (const auto& [typed, saved] : cases) {
        fill("Layout", typed);
        EXPECT_EQ(save().tutorial[0].data, saved);
        // The field must show the padded text as well, so that it agrees with what was stored.
        EXPECT_EQ(textOf("Layout"), saved);
    }
}

TEST_F(EditorTest, SaveRefusesValuesThatTheGameCannotPlayAndSaysWhich) {
    open();
    // The edits go to level 2 because it is a compressor and therefore shows "Down speed".
    const std::array<const char*, 3> cases[] = {
        {"Speed", "x", "The speed is not a number"},
        {"Speed", "0", "The speed must be above 0"},
        {"Down speed", "fast", "descent speed is not a number"},
        {"Down speed", "-1", "descent speed must be above 0"},
        {"star 2", " ", "star 2 is not a number"},
        {"Rate", "1,5", "Bomb rate is not a number"},
    };
    for (const auto& [field, text, complaint] : cases) {
        click("lvl 2");
        fill(field, text);
        click("Save");
        EXPECT_TRUE(shows(complaint)) << complaint;
        click("Click to close");
        // Moving to another level raises the question whose answer drops the bad value. Each round
        // thus starts from the stored level, and only one field is wrong at a time.
        click("lvl 1");
        click("Drop the changes");
    }
    EXPECT_TRUE(posts().empty());

    click("lvl 1");
    // After all the dropped edits a save must write the document just as it was loaded.
    EXPECT_EQ(save().write(), levels.write());
}

TEST_F(EditorTest, SaveRefusesALevelThatTheGameWouldNotPlayAsDrawnAndNamesWhere) {
    // Each level has one fault. 8 is the Anchor, which does not count as a bubble, so four of them
    // still make an empty layout. The Z stands at index 12, which is row 2, column 3 when counted
    // from one.
    levels.tutorial = {{.data = board("")},
                       {.data = board("8888")},
                       {.data = board("123456780012Z")},
                       {.speed = "100", .data = board("1")},
                       {.type = "compressor", .downSpeed = "12345", .data = board("1")}};
    open();
    const std::pair<const char*, const char*> cases[] = {
        {"lvl 1", "Level 1 of the Tutorial Zone: The layout holds no bubble"},
        {"lvl 2", "Level 2 of the Tutorial Zone: The layout holds no bubble"},
        {"lvl 3",
         "Level 3 of the Tutorial Zone: The cell in row 2, column 3 holds \"Z\", which is no code of the game"},
        {"lvl 4", "The speed \"100\" is longer than its field's 2 characters"},
        {"lvl 5", "descent speed \"12345\" is longer than its field's 4 characters"},
    };
    for (const auto& [level, complaint] : cases) {
        click(level);
        click("Save");
        EXPECT_TRUE(shows(complaint)) << complaint;
        click("Click to close");
    }
    // The page tells the focused field its text and caret whenever the caret moves, which takes nothing off it.
    click("lvl 4");
    click("Speed");
    // Sends the field its own three characters with the caret at the end. If this cut the text to
    // the field's 2 characters, the speed would silently become "10" and pass the check.
    host.engine().replaceText({.text = "100", .anchor = 3, .caret = 3});
    settle();
    click("Save");
    EXPECT_TRUE(shows("The speed \"100\" is longer"));
    EXPECT_TRUE(posts().empty());
    // There is no "\n" here: the file is still the text that was served, untouched by any save.
    EXPECT_EQ(stored(), levels.write());
}

TEST_F(EditorTest, ALayoutCharacterThatIsNoCodeIsRefusedAtItsCellAndNothingShiftsTheCellsAfterIt) {
    open();
    // A character takes one cell however many bytes it has: U+1F600 is four bytes but stands in
    // column 3, right after "12". The literal is split before "4" because a hex escape would
    // otherwise take that digit in. Digits of other scripts, such as U+0661 and U+FF11, are no
    // codes either.
    const std::pair<std::string, std::string> cases[] = {
        {"12\xF0\x9F\x98\x80"
         "4",
         "row 1, column 3 holds \"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"0123456780\xC3\xA9", "row 2, column 1 holds \"\xC3\xA9\" (U+00E9)"},
        {"1\xD9\xA1", "row 1, column 2 holds \"\xD9\xA1\" (U+0661)"},
        {"\xEF\xBC\x91", "row 1, column 1 holds \"\xEF\xBC\x91\" (U+FF11)"},
        {"1 2", "row 1, column 2 holds a space"},
        {"123\t5", "row 1, column 4 holds a tab"},
        {"1234567800\n1", "row 2, column 1 holds a line break"},
    };
    for (const auto& [typed, complaint] : cases) {
        // `fill` selects the old text first, so the cases replace each other and the cell numbers
        // start afresh.
        fill("Layout", typed);
        click("Save");
        EXPECT_TRUE(shows("Level 1 of the Tutorial Zone: The cell in " + complaint)) << complaint;
        click("Click to close");
    }
    EXPECT_TRUE(posts().empty());
}

/// Another page, or a hand, changes the file that the editor loaded.
LevelsDocument changeTheFile(ScriptedHttp::Reply& documentReply, const std::filesystem::path& file,
                             const std::function<void(LevelsDocument&)>& change) {
    // Starts from the disk and not from `documentReply`, because an accepted save changes only the
    // file. Otherwise earlier saves of the same test would be lost.
    LevelsDocument levels = LevelsDocument::read(readFile(file).value()).value();
    change(levels);
    documentReply = {{200, levels.write() + "\n"}};
    // The disk must change now: the intercept rewrites it only on a load, and the backend has to
    // find the new text when the next save arrives.
    replaceFile(file.string(), documentReply.response.body);
    return levels;
}

TEST_F(EditorTest, EditsMadeWhileTheFileChangedArePutOntoItAndALevelChangedOnBothSidesIsAskedAbout) {
    open();
    const auto change = [this](const std::function<void(LevelsDocument&)>& how) {
        return changeTheFile(documentReply, levelsFile(), how);
    };
    LevelsDocument expected = change([](LevelsDocument& file) { file.tutorial[1].speed = "44"; });
    fill("Speed", "25");
    click("Save");
    EXPECT_TRUE(shows("Nothing was saved: the levels file has changed since this page loaded or last saved it"));
    EXPECT_TRUE(shows("Load the new levels drops your edits of 1 level."));
    // The two sides changed different levels, so the merge needs no further question and is stored
    // at once.
    click("Keep my edits");
    expected.tutorial[0].speed = "25";
    EXPECT_EQ(stored(), expected.write() + "\n");
    EXPECT_TRUE(shows("Saved"));

    click("lvl 2");
    fill("star 1", "5");
    // Level 2 now differs on both sides and must be asked about. Level 1 was changed in the file
    // only, so it is taken over without being named.
    expected = change([](LevelsDocument& file) {
        file.tutorial[1].threshold1 = "9";
        file.tutorial[0].threshold2 = "3";
    });
    click("Save");
    click("Keep my edits");
    EXPECT_TRUE(shows("Level 2 of the Tutorial Zone was changed both here and in the file"));
    EXPECT_FALSE(shows("Level 1 of the Tutorial Zone"));
    click("Mine");
    expected.tutorial[1].threshold1 = "5";
    EXPECT_EQ(stored(), expected.write() + "\n");
    EXPECT_EQ(textOf("star 1"), "5");

    // Loading the file in place of the edits drops them, and stays on the level.
    fill("star 1", "6");
    // Two fields of one level are edited, and the message below still says 1 level, since edits
    // are counted by level.
    fill("Speed", "30");
    expected = change([](LevelsDocument& file) { file.tutorial[1].threshold1 = "8"; });
    click("Save");
    EXPECT_TRUE(shows("drops your edits of 1 level."));
    click("Load the new levels");
    EXPECT_TRUE(shows("Level 2"));
    EXPECT_EQ(textOf("star 1"), "8");
    EXPECT_EQ(textOf("Speed"), "44");
    EXPECT_EQ(stored(), expected.write() + "\n");
    // A save must go through again after the load, which shows that the editor now goes by the new
    // file and not by the one it replaced.
    EXPECT_EQ(save().write(), expected.write());
}

TEST_F(EditorTest, LeavingALevelOrThePageWithUnsavedChangesAsksFirst) {
    open();
    const auto asksBeforeLeaving = [this] { return host.page()->asksBeforeLeaving; };
    EXPECT_FALSE(asksBeforeLeaving());
    click("Moon");
    // Row 11, column 4 is index 114, the fifth character of the slice that starts at 110.
    host.tap(cell(11, 4));
    settle();
    EXPECT_TRUE(asksBeforeLeaving());

    click("lvl 2");
    EXPECT_TRUE(shows("Level 1 of the Tutorial Zone has changes that are not saved"));
    // "Keep editing" must leave the level, the lists and the painted cell as they were, both for a
    // click on a level and for a choice of world.
    click("Keep editing");
    choose("World", "aquafalls");
    click("Keep editing");
    EXPECT_TRUE(shows("Tutorial Zone"));
    EXPECT_TRUE(shows("Level 1"));
    const std::string painted = save().tutorial[0].data;
    EXPECT_EQ(painted.substr(110, 10), "0000500000");
    settle();
    EXPECT_FALSE(asksBeforeLeaving());

    fill("star 1", "5");
    choose("World", "aquafalls");
    click("Drop the changes");
    EXPECT_TRUE(shows("Scene 1"));
    fill("Layout", "1");
    click("lvl+");
    click("Drop the changes");
    settle();
    EXPECT_TRUE(asksBeforeLeaving()); // The new level is not saved yet.
    // The new level is still empty, and a layout with no bubble would be refused, so one is
    // painted before the save.
    host.tap(cell(19, 5));
    save();
    settle();
    EXPECT_FALSE(asksBeforeLeaving());
    // The star 1 value dropped earlier must not slip into the file with this later save of another
    // level.
    EXPECT_EQ(LevelsDocument::read(stored())->tutorial[0].threshold1, "0");
}

TEST_F(EditorTest, AttributesThatALevelLacksStayAbsentUntilTheyAreGiven) {
    levels.tutorial.assign(8, {.data = board("1")});
    std::string document = levels.write();
    const char* attributes[] = {"speed", "type", "downSpeed", "star1", "star2", "star3", "special"};
    // Finds the first level, which keeps all its attributes. The loop steps on before it erases,
    // so "lvl 2" lacks speed, "lvl 3" lacks type, and so on to "lvl 8", which lacks special.
    std::size_t level = document.find("<level ");
    for (const char* attribute : attributes) {
        level = document.find("<level ", level + 1);
        const std::size_t start = document.find(fmt::format(" {}=", attribute), level);
        // Cuts from the space before the name through the closing quote. For ` speed="20"` the
        // quotes are at 7 and 10 from the start, so 11 characters go.
        document.erase(start, document.find('"', document.find('"', start) + 1) - start + 1);
    }
    documentReply = {{200, document}};
    // Launches directly, because `open()` would serve `levels.write()` again with the attributes
    // back in place.
    launch<Editor>();

    click("Save");
    EXPECT_EQ(stored(), document + "\n");
    // The panel shows what the game plays in their place, and a Save of them checks only what was set.
    click("lvl 2");
    // The record's own default speed is "10", but the panel shows 20, the value the game plays
    // when the attribute is missing.
    EXPECT_EQ(textOf("Speed"), "20");
    for (const char* untouched : {"lvl 2", "lvl 3", "lvl 4", "lvl 5", "lvl 6", "lvl 7", "lvl 8"}) {
        click(untouched);
        click("Save");
        EXPECT_FALSE(shows("Nothing was saved")) << untouched;
        EXPECT_EQ(stored(), document + "\n") << untouched;
    }
    click("lvl 5");
    fill("star 1", "3");
    // Once a value is given, the attribute is written, and in its usual place among the others.
    EXPECT_EQ(save().tutorial[4].threshold1, "3");
    EXPECT_THAT(stored(), testing::HasSubstr(R"(<level id="4" speed="10" type="cleaner" downSpeed="10" star1="3")"));
}

TEST_F(EditorTest, ALevelOfAnUnknownModeIsSavedOnlyOnceOneIsChosen) {
    levels.tutorial[0].type = "zen";
    levels.tutorial[0].specialRates = {"1", "2", "3"};
    open();
    click("Save");
    EXPECT_TRUE(shows("Choose a mode"));
    EXPECT_TRUE(posts().empty());

    choose("Mode", "Cleaner");
    const LevelRecord saved = save().tutorial[0];
    EXPECT_EQ(saved.type, "cleaner");
    // The file gave three rates, while a saved level holds four.
    EXPECT_THAT(saved.specialRates, ElementsAre("0", "0", "0", "0"));
}

TEST_F(EditorTest, TheDescentIsOfferedForACompressorAndKeptThroughACleaner) {
    open();
    // The label of the ordinary speed matches as well, so two matches mean that the descent is
    // shown too.
    const auto descentShown = [] { return StageQuery::texts("Speed : ").size() == 2; };
    EXPECT_FALSE(descentShown());
    click("lvl 2");
    EXPECT_TRUE(descentShown());
    choose("Mode", "Cleaner");
    EXPECT_FALSE(descentShown());

    const LevelRecord saved = save().tutorial[1];
    EXPECT_EQ(saved.type, "cleaner");
    // The cleaner hides its descent but does not lose it, so a change back to compressor can find
    // it again.
    EXPECT_EQ(saved.downSpeed, "7.5");
}

TEST_F(EditorTest, AHiddenOrMissingDescentIsNeitherCheckedNorChanged) {
    levels.tutorial[0].downSpeed = " fast "; // by hand, in a cleaner
    levels.tutorial[0].data = board("1234");
    levels.tutorial[1].absent = {"downSpeed"};
    const std::string written = levels.write();
    documentReply = {{200, written}};
    launch<Editor>();

    click("Save");
    EXPECT_FALSE(shows("Nothing was saved"));
    EXPECT_EQ(stored(), written + "\n");

    // A compressor that lacks its descent is played at 0, and so shown.
    click("lvl 2");
    // A typed 0 would be refused, but here it only stands for the missing attribute, so the save
    // passes and still writes none.
    EXPECT_EQ(textOf("Down speed"), "0");
    click("Save");
    EXPECT_FALSE(shows("Nothing was saved"));
    EXPECT_EQ(stored(), written + "\n");
    choose("Mode", "Cleaner");
    click("Save");
    levels.tutorial[1].type = "cleaner";
    EXPECT_EQ(stored(), levels.write() + "\n");

    // Made a Compressor here, a level needs a descent of its own.
    click("lvl 1");
    click("lvl 2");
    choose("Mode", "Compressor");
    click("Save");
    EXPECT_TRUE(shows("descent speed must be above 0"));
}

TEST_F(EditorTest, ARateStandsAtOnceButANewLevelHasItsOwn) {
    open();
    choose("Special Rates", "Rainbow");
    fill("Rate", "4");
    // No question comes up on leaving level 1, since a typed rate stands without a save. The next
    // rate goes to the first kind, so the list does not stay on Rainbow.
    click("lvl 2");
    fill("Rate", "7");
    click("lvl+");
    fill("Rate", "9");
    click("Heart");
    host.tap(cell(29, 5));

    const auto saved = save().tutorial;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_THAT(saved[0].specialRates, ElementsAre("0", "0", "4", "0"));
    EXPECT_THAT(saved[1].specialRates, ElementsAre("7", "0", "0", "0"));
    // The new level takes over the descent of level 2 but not its rates. If the two shared them,
    // the 9 would also show up in level 2.
    EXPECT_THAT(saved[2].specialRates, ElementsAre("9", "0", "0", "0"));
    EXPECT_EQ(saved[2].downSpeed, "7.5");
    std::string painted = board("", 30);
    // Row 29, column 5 is index 295. The rest is blank, so the codes of level 2 were not copied.
    painted[295] = '1';
    EXPECT_EQ(saved[2].data, painted);
}

TEST_F(EditorTest, CutScenesAreCreatedForEveryCharacterAndGrowByLines) {
    open();
    click("Create CutScene");
    click("+"); // The topmost is the bear's.
    // Typing works without a click on a field, so the line added by "+" must have taken the focus.
    host.type("Fish & <chips>");
    click("lion");
    click("sorcerer");

    const auto cutScenes = save().tutorial[0].cutScenes;
    ASSERT_EQ(cutScenes.size(), 4u);
    EXPECT_EQ(cutScenes[1].xml(), R"(<cut_scene><speech character="1"></speech></cut_scene>)");
    // The added line ends up with character 4 after the two clicks, and the line that was there
    // first keeps 3. The typed &, < and > must be escaped to keep the document well formed.
    EXPECT_EQ(cutScenes[3].xml(), R"(<cut_scene><speech character="3"></speech>)"
                                  R"(<speech character="4">Fish &amp; &lt;chips&gt;</speech></cut_scene>)");

    click("lvl 2");
    EXPECT_TRUE(save().tutorial[1].cutScenes.empty());
}

TEST_F(EditorTest, TheListsLeadToALevelAndItsLink) {
    open();
    choose("World", "aquafalls");
    choose("Scene", "Scene 2");
    click("lvl 2");
    EXPECT_EQ(textOf("Speed"), "33");
    click("Play this Level");
    // The new level is not in the game until it is saved: the panel goes on showing the level before it.
    click("lvl+");
    EXPECT_TRUE(shows("Level 2"));
    EXPECT_FALSE(shows("Level 3"));
    click("Play this Level");
    click("Heart");
    host.tap(cell(11, 5));
    save();
    EXPECT_TRUE(shows("Level 3"));
    click("Play this Level");
    // Numbers in the link count from zero: "Scene 2" and "lvl 2" become scene=1 and level=1. The
    // second link repeats the first because the new level was not saved yet.
    EXPECT_THAT(host.window().openedAddresses,
                ElementsAre(EndsWith("?test=true&editor=true&world=0&scene=1&level=1"),
                            EndsWith("&world=0&scene=1&level=1"), EndsWith("&world=0&scene=1&level=2")));

    // Neither "coral" nor "Temporary" holds a level here, so Save has nothing to send and the
    // count must stay the same.
    const std::size_t sent = posts().size();
    choose("World", "coral");
    EXPECT_FALSE(shows("Play this Level") || shows("lvl"));
    click("Save");
    choose("World", "Temporary");
    click("Save");
    EXPECT_EQ(posts().size(), sent);

    click("lvl+");
    host.tap(cell(19, 5));
    std::string painted = board("", 20);
    painted[195] = '1';
    EXPECT_EQ(save().temporary.at(0).data, painted);
}

TEST_F(EditorTest, AFailedOrRefusedSendIsReportedAndTheEditsStay) {
    open();
    fill("Speed", "25");
    // Covers both ways to fail: no answer from the server, and an answer that refuses.
    for (const HttpResponse& response : {HttpResponse::failure("no route"), HttpResponse{403, "No"}}) {
        scriptReply = {response, 1000};
        click("Save");
        EXPECT_TRUE(shows("Saving level..."));
        host.pass(1000);
        EXPECT_TRUE(shows("Nothing was saved"));
        EXPECT_FALSE(shows("Saving level...") || shows("Saved"));
    }
    // With the scripted reply gone the backend answers again, and the speed typed before both
    // failures must still be there to save.
    scriptReply.reset();
    EXPECT_EQ(save().tutorial[0].speed, "25");
    EXPECT_TRUE(shows("Saved"));
}

TEST_F(EditorTest, ASaveDuringASendIsRefusedAndEachSendCarriesOneDocument) {
    open();
    scriptReply = {{200, "Saved"}, 2000};
    // The edit and the second Save fall within the 2000 ms in which the first send is still open.
    // That second Save must be refused and not queued, hence just two posts at the end.
    click("Save");
    fill("Speed", "25");
    click("Save");
    host.pass(2000);
    EXPECT_TRUE(shows("Nothing was saved"));
    EXPECT_FALSE(shows("Saved"));

    click("Save");
    const std::string first = levels.write() + "\n";
    levels.tutorial[0].speed = "25";
    ASSERT_EQ(posts().size(), 2u);
    // "loaded" is the fingerprint of the text sent first, not of the text served at launch. After
    // an accepted save the editor must report what it wrote, or its own change would look like
    // someone else's.
    EXPECT_EQ(
        posts()[1].form,
        (Form{{"filename", "../xml/levels.xml"}, {"data", levels.write() + "\n"}, {"loaded", fingerprintText(first)}}));
}

TEST_F(EditorTest, ADocumentThatCannotBeLoadedOrReadIsReported) {
    // The second reply arrives with status 200 but is cut off, so the editor has to report a parse
    // failure just like a failed request.
    for (const HttpResponse& response : {HttpResponse{404}, HttpResponse{200, "<data><tutorial>"}}) {
        documentReply = {response};
        launch<Editor>();
        EXPECT_TRUE(shows("The levels could not be loaded"));
        EXPECT_FALSE(shows("Save"));
    }
}

TEST_F(EditorTest, OnAnotherServerItWorksOnTheDraft) {
    host.setParameter("editor-server", "http://studio.example/game");
    // The requests go to another host here, so the reply to the save is scripted. Addresses are
    // compared without their query.
    scriptReply = ScriptedHttp::Reply{{200, "Saved"}};
    open();
    click("Save");
    EXPECT_EQ(Url::withoutQuery(host.http().requests.front().url), "http://studio.example/game/xml/new-levels.xml");
    EXPECT_EQ(Url::withoutQuery(posts().at(0).url), "http://studio.example/game/php/file_manager.php");
    EXPECT_EQ(posts().at(0).form->get("filename"), "http://studio.example/game/xml/new-levels.xml");
}

TEST_F(EditorTest, TheFileClientKeepsWhatItCouldNotSend) {
    scriptReply = ScriptedHttp::Reply{{200, "Saved"}};
    DataManager& files = DataManager::getInstance();
    files.init("script");
    files.send("first");
    // The first send is still open, so "refused" must not go out, and "kept" must stay in the
    // client for the next send.
    files.add("kept", false);
    files.send("refused");
    settle();
    files.send("second", true);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1].form, (Form{{"filename", "second"}, {"data", "kept"}, {"reset", "reset"}}));
}

} // namespace
} // namespace vuzido::admin
