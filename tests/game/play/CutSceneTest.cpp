/*
 * Tests the typing of speech on its own, then the dialogue that can come before a level. The
 * speech tests need just a host and a text field, whose content they read at chosen moments. The
 * dialogue tests write a three-line scene into the game's configuration, open the level and tap
 * their way through or skip.
 */
#include "game/play/cutscenes/CutScene.h"
#include "driver/LevelDriver.h"
#include "game/data/Config.h"
#include "game/play/Character.h"
#include "game/play/cutscenes/Speech.h"
#include "game/play/cutscenes/SpeechBubble.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

TEST(SpeechTest, TypesWholeCharactersAndHoldsAtPauseMarks) {
    HeadlessHost host;
    const struct {
        const char* message;
        double after;
        const char* shown;
    } cases[] = {
        {"Hi%%3%%there", 1700, "Hi"},
        {"Hi%%3%%there", 2600, "Hithere"},
        {"%%12%% 5%", 1000, "%%12%% 5%"},
        {"%%x%%", 600, "%%x%%"},
        {"éé", 150, "é"},
    };
    for (const auto& one : cases) {
        const auto field = make<TextField>(100, 20, one.message);
        const auto speech = make<Speech>(field, 100);
        speech->play();
        host.pass(one.after);
        EXPECT_EQ(field->text(), one.shown) << one.message;
    }
}

TEST(SpeechTest, CompletesOnceAfterTypingAndOnceAfterErasing) {
    HeadlessHost host;
    // Empty text has nothing to type or erase, and must still report both ends.
    for (const char* message : {"", "Olé"}) {
        const auto field = make<TextField>(100, 20, message);
        const auto speech = make<Speech>(field);
        int completions = 0;
        speech->addEventListener(Event::COMPLETE, *speech, [&] { ++completions; });
        speech->play();
        host.pass(200);
        speech->clear();
        host.pass(200);
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(field->text(), "");
    }
}

class CutSceneTest : public testing::Test {
protected:
    /// A dialogue between the lion and that speaker.
    void open(int speaker) {
        game.launch();
        Config::CUT_SCENES_ENABLED = true;
        // The scene has to be in place before the level opens, and the game launched before that.
        findLevel(Config::WORLDS, 10, 0, 0)->cutScenes = {{{{0, "One"}, {speaker, "Two"}, {speaker, "Three"}}}};
        level.open();
        game.pass(1500);
    }

    void tapAndWait() {
        game.tap(Point{300, 300});
        game.pass(1100);
    }

    GameDriver game;
    LevelDriver level{game};
};

TEST_F(CutSceneTest, EachTapBringsALineAndTheLastStartsTheLevel) {
    open(4);
    EXPECT_TRUE(game.showsText("One"));
    // The sorcerer is no playable hero, and still has a figure of his own.
    const auto speakers =
        StageQuery::all([](DisplayObject& object) { return dynamic_cast<Character*>(&object) != nullptr; });
    ASSERT_EQ(speakers.size(), 2u);
    for (const DisplayObject* speaker : speakers) {
        EXPECT_GT(speaker->width(), 0);
    }
    EXPECT_FALSE(game.showsPicture("Bar"));
    tapAndWait();
    tapAndWait();

    // Bubbles of earlier lines may stay on the stage with an alpha of 0, so the count takes just
    // the visible ones: two, after three lines.
    const auto readable =
        StageQuery::all([](DisplayObject& object) { return dynamic_cast<SpeechBubble*>(&object) && object.alpha > 0; });
    EXPECT_EQ(readable.size(), 2u);
    EXPECT_TRUE(game.showsText("Three"));

    tapAndWait();
    EXPECT_FALSE(StageQuery::first<CutScene>());
    EXPECT_TRUE(game.showsPicture("Bar"));
    level.skipItems();
    EXPECT_FALSE(level.mode().paused());
}

TEST_F(CutSceneTest, AnotherHeroCanSpeakAndSkipEndsItAtOnce) {
    open(2);
    EXPECT_TRUE(game.showsPicture("cutscenes/speaker_penguin"));
    game.tapPicture("cutscenes/Text_skip");
    // No time passes after the tap, so the scene must be gone within the tap itself.
    EXPECT_FALSE(game.showsPicture("cutscenes/speaker_penguin"));
    EXPECT_TRUE(game.showsPicture("Bar"));
}

} // namespace
} // namespace vuzido
