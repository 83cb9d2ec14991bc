/*
 * Checks how text is laid out and how the controls that show and edit it behave. The layout tests
 * build a TextLayout straight from a string, a format and a box, then read its lines and glyphs:
 * the index gives the order in the text, x the place on the screen. The tests of names from
 * outside first send the name through outsideName and then lay out the whole sentence around it.
 * The control tests put a control on the stage and work it through the host's taps, keys and
 * typing, so a tap or setFocus has to come before text is typed.
 */
#include "StageFixture.h"

#include "platform/display/Button.h"
#include "platform/display/controls/ComboBox.h"
#include "platform/display/controls/ScrollContainer.h"
#include "platform/display/controls/TextInput.h"
#include "platform/display/text/Fonts.h"
#include "platform/display/text/OutsideName.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Strings.h"

namespace vuzido {
namespace {

using TextTest = StageFixture;
using ControlsTest = StageFixture;

TEST_F(TextTest, WrapsAtBlanksAndShrinksRatherThanBreakAWord) {
    const TextLayout wrapped("one two three", {.size = 20}, 80, 100);
    ASSERT_EQ(wrapped.lines().size(), 2U);
    // The blank belongs to the line it ends: "one two " is 8 characters, so "three" starts at
    // index 8.
    EXPECT_EQ(wrapped.lines()[1].first, 8U);
    // The text is centred in its box of 80 by 100, hence 40 and 50.
    EXPECT_NEAR(wrapped.bounds().center().x, 40, 1e-9);
    EXPECT_NEAR(wrapped.bounds().center().y, 50, 1e-9);

    // Without shrinkToFit a word that is too wide is broken over lines; with it, the size goes
    // down until the word fits on one.
    EXPECT_GT(TextLayout("Incredibubble", {.size = 20}, 80, 100).lines().size(), 1U);
    const TextLayout shrunk("Incredibubble", {.size = 20, .shrinkToFit = true}, 80, 100);
    EXPECT_EQ(shrunk.lines().size(), 1U);
    EXPECT_LE(shrunk.bounds().width, 80);
}

TEST_F(TextTest, ReadsItsHtmlAndLeavesEscapedTagsAsText) {
    const TextLayout layout("a<font color='#003e8a'>b</font><br />&lt;c&gt; &", {.html = true}, {}, {});
    std::u32string characters;
    for (const auto& glyph : layout.glyphs()) {
        characters += glyph.character;
    }
    EXPECT_EQ(characters, U"ab\n<c> &");
    // `b` is glyph 1 and takes the tag's colour. Glyph 2 is the line break, and glyph 3, the
    // escaped "<", is back to black because the font tag has closed.
    EXPECT_EQ(layout.glyphs()[1].color, 0x003E8AU);
    EXPECT_EQ(layout.glyphs()[3].color, BLACK);
}

TEST_F(TextTest, ACharacterThatNoFaceHasStillLeavesAMark) {
    // Unassigned, so no face of the machine's has it either.
    const TextLayout layout("\u0378", {.font = "JandaManatee"}, {}, {});
    EXPECT_EQ(layout.glyphs().at(0).index, Fonts::find("JandaManatee")->glyphOf('?'));
}

TEST_F(TextTest, CharactersThatTheGamesFacesLackComeFromTheMachinesAsWholeWords) {
    const TextLayout layout("Zoë Дмитрий 龍😀", {.font = "JandaManatee", .size = 20}, {}, {});
    const auto& glyphs = layout.glyphs();
    // Three letters, a blank, seven letters, a blank, the ideograph and the pictograph make 14.
    // Glyphs 0 to 2 come from the game's font with no run, while 4 to 10 share one run, so the
    // Cyrillic word is shaped as a whole.
    ASSERT_EQ(glyphs.size(), 14U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(glyphs[i].font && !glyphs[i].run) << i;
    }
    EXPECT_TRUE(glyphs[4].run && glyphs[4].run == glyphs[10].run);
    EXPECT_NE(glyphs[12].run, glyphs[4].run);
    for (const std::size_t i : {4U, 10U, 12U, 13U}) {
        EXPECT_GT(glyphs[i].advance, 0.2) << i;
        EXPECT_GT(glyphs[i].x, glyphs[i - 1].x) << i;
    }
}

TEST_F(TextTest, ARightToLeftNameReadsFromTheRightWordByWord) {
    // "Muhammad Ali": the first word stands on the right.
    const TextLayout layout("\u0645\u062D\u0645\u062F \u0639\u0644\u064A", {.size = 20}, {}, {});
    const auto& glyphs = layout.glyphs();
    // Glyphs stay in the order of the text, 0 to 3 and 5 to 7 with a blank at 4; reading from the
    // right shows as x falling while the index rises.
    ASSERT_EQ(glyphs.size(), 8U);
    EXPECT_GT(glyphs[0].x, glyphs[3].x);
    EXPECT_GT(glyphs[3].x, glyphs[5].x);
    EXPECT_GT(layout.caretAt(0).x, layout.caretAt(4).x);
    // Finding the index at a caret's own place must give that caret's index back, also where x
    // runs backwards.
    EXPECT_EQ(layout.indexAt({layout.caretAt(2).x, 5}), 2U);
}

TEST_F(TextTest, AnAccentTypedApartComesFromTheGamesFaceAndAMarkThatStaysSitsOnItsLetter) {
    const TextLayout layout("Zoe\u0308 Zoe\u0308 q\u0308x \U0001F468\u200D\U0001F469\u200D\U0001F467",
                            {.font = "JandaManatee", .size = 20}, {}, {});
    const auto& glyphs = layout.glyphs();
    // Each e with its diaeresis becomes one glyph, so the two words take 0 to 2 and 4 to 6. The q
    // and its mark stay two, 8 and 9, then comes x at 10, and the family's three people and two
    // joiners fill 12 to 16.
    ASSERT_EQ(glyphs.size(), 17U);
    EXPECT_EQ(glyphs[2].character, U'\u00EB');
    EXPECT_TRUE(glyphs[2].font && !glyphs[2].run);
    EXPECT_GT(glyphs[3].advance, 0.1);
    // No face has q with diaeresis: the machine draws the two as one, and the x keeps its place.
    EXPECT_TRUE(glyphs[8].run && glyphs[9].run == glyphs[8].run);
    EXPECT_EQ(glyphs[9].advance, 0);
    // An advance is a fraction of the text size, so it is multiplied by size() before it can be
    // added to an x.
    EXPECT_GE(glyphs[10].x, glyphs[8].x + glyphs[8].advance * layout.size() - 1e-6);
    // A family is one character of the machine's, with all its width on its first person.
    for (std::size_t i = 13; i < 17; ++i) {
        EXPECT_TRUE(glyphs[i].run == glyphs[12].run && glyphs[i].advance == 0) << i;
    }
}

TEST_F(TextTest, MixedTextIsOrderedByTheBidirectionalAlgorithm) {
    // "Muhammad", a Latin name and a number, "Hassan", a pictograph: read from the right, the Latin and the digits
    // from the left.
    const TextLayout layout("\u0645\u062D\u0645\u062F Ali 42 \u062D\u0633\u0646 \U0001F600", {.size = 20}, {}, {});
    const auto& glyphs = layout.glyphs();
    ASSERT_EQ(glyphs.size(), 17U);
    // Glyph indices in the order they should appear from the left: pictograph, "Hassan" backwards,
    // "Ali" and 42 forwards, then "Muhammad" backwards. The last word of the text is thus on the
    // left, and each part keeps its own direction.
    const std::size_t leftToRight[] = {16, 14, 12, 5, 6, 7, 9, 10, 3, 0};
    for (std::size_t i = 1; i < std::size(leftToRight); ++i) {
        EXPECT_LT(glyphs[leftToRight[i - 1]].x, glyphs[leftToRight[i]].x) << leftToRight[i];
    }
    EXPECT_TRUE(glyphs[0].rightToLeft && !glyphs[5].rightToLeft);
}

TEST_F(TextTest, BracketsInRightToLeftTextAreTurnedToHoldWhatTheyEnclose) {
    // "Ali (42)", read from the right: the bracket written first stands on the right, so it shows as ")".
    const TextLayout layout("\u0639\u0644\u064A (42)", {.font = "JandaManatee", .size = 20}, {}, {});
    const auto& glyphs = layout.glyphs();
    ASSERT_EQ(glyphs.size(), 8U);
    const Font& face = *Fonts::find("JandaManatee");
    // The character stays as written while the glyph drawn is the mirrored one, so copying or
    // editing the text still gives the original bracket.
    EXPECT_EQ(glyphs[4].character, U'(');
    EXPECT_EQ(glyphs[4].index, face.glyphOf(U')'));
    EXPECT_EQ(glyphs[7].index, face.glyphOf(U'('));
    const std::size_t leftToRight[] = {7, 5, 6, 4, 2, 0};
    for (std::size_t i = 1; i < std::size(leftToRight); ++i) {
        EXPECT_LT(glyphs[leftToRight[i - 1]].x, glyphs[leftToRight[i]].x) << leftToRight[i];
    }
    // Left to right, a bracket stays as it is written.
    EXPECT_EQ(TextLayout("(42)", {.font = "JandaManatee"}, {}, {}).glyphs()[0].index, face.glyphOf(U'('));
}

/// The characters of a line from its left end to its right, leaving out those that show nothing.
std::u32string shownInOrder(const TextLayout& layout) {
    std::vector<const TextLayout::Glyph*> inked;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        if (glyph.inked() || glyph.character == U' ') {
            inked.push_back(&glyph);
        }
    }
    // A stable sort keeps glyphs at the same x in the order of the text.
    std::stable_sort(inked.begin(), inked.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
    std::u32string shown;
    for (const TextLayout::Glyph* glyph : inked) {
        shown += glyph->character;
    }
    return shown;
}

TEST_F(TextTest, ANameFromOutsideNeverTurnsTheWordsAroundItNorItself) {
    const TextFormat format{.font = "JandaManatee", .size = 20};
    struct Case {
        const char* name;
        std::u32string shown;
    };
    // Each name is put between "Username: " and " 42 Won". The third one closes more isolates than
    // it opens, which would end an isolate set around it too early if its own marks were kept. The
    // last is expected with its letters reversed, as the list runs from left to right.
    const Case cases[] = {
        // An override that a server left open, and one that it closed: neither reorders the name or the sentence.
        {"ann\u202Enimda", U"Username: annnimda 42 Won"},
        {"ann\u202Enimda\u202C", U"Username: annnimda 42 Won"},
        {"\u2067ann\u2069\u2069\u202Bnimda", U"Username: annnimda 42 Won"},
        // A name read from the right keeps to its place: the number after it is the sentence's, and stays on its right.
        {"\u0639\u0644\u064A", U"Username: \u064A\u0644\u0639 42 Won"},
    };
    for (const Case& one : cases) {
        const std::string name = outsideName(one.name);
        const TextLayout layout("Username: " + name + " 42 Won", format, {}, {});
        EXPECT_EQ(encodeUtf8(shownInOrder(layout)), encodeUtf8(one.shown)) << one.name;
    }
    // The isolate itself leaves no mark.
    const TextLayout bob(outsideName("Bob"), format, {}, {});
    for (const TextLayout::Glyph& glyph : bob.glyphs()) {
        // Each glyph is inked exactly when it is one of the name's three letters, so the isolating
        // characters around them take part but draw nothing.
        EXPECT_TRUE(glyph.inked() == (glyph.character == U'B' || glyph.character == U'o' || glyph.character == U'b'));
    }
}

TEST_F(TextTest, ANameTooLongForItsSentenceGivesWayWithItsOwnEllipsis) {
    const std::string latin(100, 'W');
    std::string chinese;
    for (int i = 0; i < 100; ++i) {
        chinese += "\u738B";
    }
    const TextFormat format{.font = "JandaManatee", .size = 24, .wordWrap = false, .shrinkToFit = true};
    constexpr double WIDTH = 500;
    for (const std::string& name : {latin, chinese, "Zo\u00EB " + latin}) {
        // The last argument is the sentence without the name, with both of its blanks still there,
        // so the name gets just the width that those words leave of 500.
        const std::string shortened = outsideName(name, format, WIDTH, "Your friend  Won a Prize of");
        // The ellipsis stands inside the isolate, before the character that closes it.
        EXPECT_TRUE(shortened.ends_with("\u2026\u2069")) << shortened;
        const TextLayout line("Your friend " + shortened + " Won a Prize of\n311 Gems", format, WIDTH, 60);
        // At its full size, with the sentence's last words whole.
        EXPECT_EQ(line.size(), 24) << name;
        // The second line comes from the written line break alone; the sentence itself has not
        // wrapped.
        EXPECT_EQ(line.lines().size(), 2U) << name;
        EXPECT_LE(line.bounds().width, WIDTH + 1e-6) << name;
        std::u32string laidOut;
        for (const TextLayout::Glyph& glyph : line.glyphs()) {
            laidOut += glyph.character;
        }
        // The layout must hold every character it was given: the name was cut beforehand, so
        // nothing more may be cut here.
        EXPECT_EQ(encodeUtf8(laidOut), "Your friend " + shortened + " Won a Prize of\n311 Gems");
    }
    // A name that fits is only isolated.
    EXPECT_EQ(outsideName("Bob", format, WIDTH, "Your friend  Won"), "\u2068Bob\u2069");
}

TEST_F(TextTest, ANameTooLongForItsLineTakesASecondAndThenEndsInAnEllipsisButNeverGoesBelowHalfItsSize) {
    const std::string sixty = "Maria-Magdalena Josephine Alexandrina Kowalczyk-Abernathy Jr";
    const TextFormat oneLine{.size = 40, .wordWrap = false, .shrinkToFit = true};
    const TextLayout twoLines(sixty + ' ' + sixty, oneLine, 800, 50);
    // The smallest size allowed is half of 40. Two copies of the name fit on two lines at 20 or
    // more, even though wordWrap is off.
    EXPECT_GE(twoLines.size(), 20);
    EXPECT_EQ(twoLines.lines().size(), 2U);
    // `end` is one past the line's last glyph, so end - 1 is the blank at which the line was
    // broken.
    EXPECT_EQ(twoLines.glyphs().at(twoLines.lines()[0].end - 1).character, U' ');

    // Four copies do not fit on two lines even at half size, so the size stops there and the rest
    // gives way to an ellipsis.
    const TextLayout cut(sixty + ' ' + sixty + ' ' + sixty + ' ' + sixty, oneLine, 800, 50);
    EXPECT_GE(cut.size(), 20);
    EXPECT_LE(cut.lines().size(), 2U);
    EXPECT_LE(cut.bounds().width, 800 + 1e-6);
    EXPECT_EQ(cut.glyphs().back().character, U'\u2026');
}

TEST_F(TextTest, BadTextsAreCutOrReplacedAndNeverStopTheFrame) {
    const std::string tenThousand = [] {
        std::string name;
        for (int i = 0; i < 10'000; ++i) {
            // Six steps of two characters and then a blank give words of 12 characters, about
            // 18,500 characters in all.
            name += i % 7 == 6 ? " " : "\u0416\u9F8D";
        }
        return name;
    }();
    // The first text has an encoded surrogate, a sequence cut short and bytes that UTF-8 never
    // uses; the second has control characters and a direction override left open.
    const std::string texts[] = {"\xED\xA0\x80 \xC3 \xFF\xFE", "a\x01\x1B[2J\x7F\u200F\u202Eb", tenThousand};
    for (const std::string& text : texts) {
        const TextLayout layout(text, {.size = 20, .shrinkToFit = true}, 200, 60);
        EXPECT_LE(layout.bounds().width, 200 + 1e-6);
    }
    // The first two numbers are the halves of a surrogate pair, 0xD83D and 0xDE00, and the third
    // lies above 0x10FFFF. None is a character by itself, so each turns into U+FFFD.
    const TextLayout surrogate("&#55357;&#56832;&#99999999;", {.html = true}, {}, {});
    for (const auto& glyph : surrogate.glyphs()) {
        EXPECT_EQ(glyph.character, 0xFFFDU);
    }
}

TEST_F(ControlsTest, AnInputEditsByCharactersWithSelectionAndClipboard) {
    const auto input = stage.add<TextInput>(150, 30, TextFormat{});
    host.tap({10, 10});
    // The line break is dropped on entry, which leaves "zoé!". LEFT puts the caret before the "!",
    // and BACKSPACE takes the é as one character although it is two bytes.
    host.type("zoé\n!");
    host.key({Key::LEFT});
    host.key({Key::BACKSPACE});
    EXPECT_EQ(input->text(), "zo!");

    // The caret stands after "zo", so HOME with the selecting flag marks those two. Cutting leaves
    // "!", and pasting at the end gives "!zo".
    host.key({Key::HOME, true});
    host.key({'X', false, true});
    host.key({Key::END});
    host.key({'V', false, true});
    EXPECT_EQ(input->text(), "!zo");

    // Taking the focused input off the stage must also end the window's text entry.
    input->removeFromParent();
    EXPECT_FALSE(host.window().textEntry);
}

TEST_F(ControlsTest, EditingTakesWholeReadersCharactersAndComposesWhatIsTyped) {
    const auto input = stage.add<TextInput>(190, 30, TextFormat{});
    host.tap({10, 10});
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    input->setText("ab" + family);
    host.key({Key::BACKSPACE});
    EXPECT_EQ(input->text(), "ab");

    input->setText("a" + family + "b");
    // setText leaves the caret at the end. One LEFT passes the b, the next the whole family of
    // five code points, and DELETE then removes it in one go.
    host.key({Key::LEFT});
    host.key({Key::LEFT});
    host.key({Key::DELETE});
    EXPECT_EQ(input->text(), "ab");

    input->setText("");
    host.type("Zoe");
    // The mark arrives by itself after the e, and the two are joined into one ë in the text.
    host.type("\u0308");
    EXPECT_EQ(input->text(), "Zo\u00EB");
}

TEST_F(ControlsTest, CaretKeysMoveOnTheScreenAndHomeAndEndGoToTheEndsOfTheLine) {
    // "Muhammad Ali": the caret starts at the end, on the left.
    const std::string name = "\u0645\u062D\u0645\u062F \u0639\u0644\u064A";
    const auto input = stage.add<TextInput>(190, 30, TextFormat{});
    host.tap({10, 10});
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{Key::RIGHT}, "\u0645\u062D\u0645\u062F \u0639\u06441\u064A"},
        {{Key::LEFT}, name + "1"},
        {{Key::HOME}, "1" + name},
        {{Key::HOME, Key::LEFT}, "\u06451\u062D\u0645\u062F \u0639\u0644\u064A"},
        {{Key::HOME, Key::END}, name + "1"},
    };
    for (const auto& [keys, typed] : cases) {
        input->setText(name);
        for (const int key : keys) {
            host.key({key});
        }
        // The typed digit shows where the caret stood. RIGHT from the end steps back before the
        // last letter, LEFT at the end has nowhere to go, and HOME followed by LEFT lands after
        // the first letter.
        host.type("1");
        EXPECT_EQ(input->text(), typed) << keys.size() << " keys, the first " << keys.front();
    }
}

TEST_F(ControlsTest, AMaskedInputNeverGivesItsTextAway) {
    stage.add<TextInput>(150, 30, TextFormat{}, TextInputOptions{.masked = true})->setFocus();
    host.type("secret");
    // Selects everything and then copies; the clipboard must stay empty, as a masked text may be
    // edited but not taken out.
    host.key({'A', false, true});
    host.key({'C', false, true});
    EXPECT_EQ(host.window().clipboardText, "");
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutPressingItsButtons) {
    int pressed = 0;
    const auto list = stage.add<ScrollContainer>(100, 100);
    list->content().add<Button>(solid(300, 0, 0, 0))->onTriggered(owner, [&] { ++pressed; });
    host.step();

    // The pointer moves up by 60, so the list scrolls at least that far, and the button under the
    // pointer must not take the release as a press.
    host.drag({20, 80}, {20, 20});
    EXPECT_GE(list->scrollPosition(), 60);
    EXPECT_EQ(pressed, 0);
    host.wheel({20, 20}, 100);
    // The content is 300 high in a view of 100, so 200 is the furthest the list can go.
    EXPECT_EQ(list->scrollPosition(), 200);
    host.tap({20, 20});
    EXPECT_EQ(pressed, 1);
}

TEST_F(ControlsTest, AComboBoxReportsAChoiceAndTakesItsListAway) {
    int changes = 0;
    const auto box = stage.add<ComboBox>(100, 20);
    box->setItems({{"Tutorial", -1}, {"Coral", 2}});
    box->addEventListener(Event::CHANGE, owner, [&] { ++changes; });
    host.tap({10, 10});
    // The box is 20 high, so y = 52 lies in the opened list, on its second item, whose value is 2.
    host.tap({10, 52});
    EXPECT_EQ(box->selectedValue(), 2);
    EXPECT_EQ(changes, 1);

    host.tap({10, 10});
    // Removed while its list is open: a stage with no children shows that the list has gone with
    // the box.
    box->removeFromParent();
    EXPECT_EQ(stage.numChildren(), 0);
}

} // namespace
} // namespace vuzido
