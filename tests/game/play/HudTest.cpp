/*
 * Checks the play screen's score, combo words, power meter, shop bird and buttons, along with the
 * character's throw and the time meter. Most tests open a level, let host time pass and look at
 * what the stage then shows. The HUD counts in seconds, so the fixture restarts it just after
 * opening, and the times in the tests are measured from there.
 */
#include "game/play/hud/HUD.h"
#include "driver/LevelDriver.h"
#include "game/data/Pops.h"
#include "game/play/Allocations.h"
#include "game/play/Character.h"
#include "game/play/Meter.h"
#include "game/play/hud/PowerMeter.h"
#include "game/play/hud/ShopBird.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/PageManager.h"
#include "game/shell/ST.h"
#include "platform/display/MovieClip.h"
#include "platform/display/render/Painter.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

class HudTest : public testing::Test {
protected:
    static HUD& hud() { return HUD::getInstance(); }
    static PowerMeter& power() { return *StageQuery::first<PowerMeter>(); }
    static ShopBird& bird() { return *StageQuery::first<ShopBird>(); }

    // An animation counts as playing if a clip inside the figure shows one of the frames with that
    // prefix at this moment.
    static bool plays(const Sprite& figure, std::string_view prefix) {
        const std::vector<Texture> frames = Atlas::getGameTextures(prefix);
        const auto clips = StageQuery::all<MovieClip>();
        return std::any_of(clips.begin(), clips.end(), [&](const MovieClip* clip) {
            return figure.contains(*clip) && std::count(frames.begin(), frames.end(), clip->texture) > 0;
        });
    }

    /// Starts the HUD's seconds from this moment.
    void open(const LevelChoice& choice = {}) {
        level.open(choice);
        hud().start();
        game.step();
    }

    GameDriver game;
    LevelDriver level{game};
    Owner test;
};

TEST_F(HudTest, PadsTheScoreAndNamesTheCombo) {
    open();
    // Three times 329 gives 987, padded to six digits. The next call adds a million, and the
    // seventh digit must not be cut off.
    EXPECT_EQ(hud().updateScore(329, 3), 987);
    EXPECT_TRUE(game.showsText("000987"));
    hud().updateScore(1'000'000);
    EXPECT_TRUE(game.showsText("1000987"));

    hud().punchWord(1);
    EXPECT_FALSE(game.showsPicture("words/x"));
    for (const auto& [combo, word] : {std::pair{2, "words/Good"},
                                      {4, "words/Awesome"},
                                      {5, "words/Fantastic"},
                                      {7, "words/Incredibubble"},
                                      {12, "words/Bubblelicious"}}) {
        hud().punchWord(combo);
        EXPECT_TRUE(game.showsPicture(word)) << combo;
        // A new word must take the place of the last one, so there is one multiplier sign however
        // many words have been punched.
        EXPECT_EQ(game.pictures("words/x").size(), 1u);
    }
    game.pass(1400);
    EXPECT_FALSE(game.showsPicture("words/x"));
}

TEST_F(HudTest, FillsThePowerEverySecondTickAndSaysOnceWhenItIsFull) {
    open();
    int timesFull = 0;
    hud().addEventListener(HUD::POWER_FULL, test, [&] { ++timesFull; });
    User::setPowerfillerMultiplier(1.5);

    // Nothing is added by 2 s, and the first fill is in by 3 s. One every two seconds makes 14 by
    // 30 s, and 14 times 7 is 98. The next fill reaches the top, and the seconds after it must not
    // announce that again.
    game.pass(2000);
    EXPECT_EQ(power().currentPourcent(), 0);
    game.pass(1000);
    EXPECT_EQ(power().currentPourcent(), 7);
    game.pass(27'000);
    EXPECT_EQ(power().currentPourcent(), 98);
    game.pass(5000);
    EXPECT_TRUE(hud().isPowerFull());
    EXPECT_EQ(timesFull, 1);

    // The potion, which is the meter's only clipped part, drains at once and stays drained until the next tick.
    const auto potionWidth = [] {
        for (const auto& part : power().children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(part.get()); sprite && sprite->clipRect) {
                return sprite->clipRect->width;
            }
        }
        // Without a clipped part this also passes the check for a drained potion, but the later
        // check for a width above 1 then fails.
        return -1.0;
    };
    power().update(50);
    hud().emptyPower();
    game.pass(400);
    EXPECT_LE(potionWidth(), 1);
    game.pass(600);
    EXPECT_EQ(power().currentPourcent(), 7);
    EXPECT_GT(potionWidth(), 1);
}

TEST_F(HudTest, ThePowerOutlastsALevelButItsGlowDoesNot) {
    open();
    User::setPowerfillerMultiplier(2);
    game.pass(3000);
    EXPECT_TRUE(plays(power(), "Power meter animation/power meter glow"));

    hud().gameOver();
    game.pass(4000);
    hud().start();
    // The first fill gave 10 with a multiplier of 2, and the 4 seconds after the end of the level
    // have added nothing.
    EXPECT_EQ(power().currentPourcent(), 10);
    EXPECT_FALSE(plays(power(), "Power meter animation/power meter glow"));
}

TEST_F(HudTest, TheBirdComesAfterFiveSecondsAndItsShopHoldsTheLevel) {
    open();
    game.pass(4000);
    EXPECT_FALSE(bird().showing());
    game.pass(2000);
    ASSERT_TRUE(bird().showing());

    game.tap(bird());
    ASSERT_EQ(game.popup(), Pops::SHOP);
    // Place and power are read once the shop is open, so that the 10 seconds below show whether
    // both stand still behind it.
    const Point inFlight = bird().position();
    const double powerBefore = power().currentPourcent();
    game.pass(10'000);
    EXPECT_EQ(bird().position(), inFlight);
    EXPECT_EQ(power().currentPourcent(), powerBefore);

    game.tapText("Leave Shop");
    EXPECT_FALSE(level.mode().paused());
    // The flight goes on from where it was held: the bird is still flying after 1.4 s, and has its
    // shop sign out 2 s later.
    game.pass(1400);
    EXPECT_TRUE(plays(bird(), "bird/Shop bird animation_flying"));
    game.pass(2000);
    EXPECT_TRUE(plays(bird(), "bird/Shop bird animation_shop sign"));
    EXPECT_DOUBLE_EQ(bird().x, ah() * 3 / 4);

    bird().hide();
    game.pass(3300);
    EXPECT_DOUBLE_EQ(bird().x, ah());
}

TEST_F(HudTest, NoBirdComesInTheTutorial) {
    open({.world = LevelChoice::TUTORIAL});
    game.pass(20'000);
    EXPECT_FALSE(bird().showing());
}

TEST_F(HudTest, TwoFingersOnTheBirdAndThePauseButtonPauseOnlyOnce) {
    open();
    game.pass(9000);
    // Both places are taken before the first touch, so that they do not depend on what that touch
    // changes.
    const Point places[] = {game.pictures("Pause Button").at(0)->globalBounds().center(),
                            bird().globalBounds().center()};
    // The outer loop is over the phases, so both fingers are down before either is lifted.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) {
            game.host().engine().pointer(finger + 1, phase, places[finger]);
            game.step();
        }
    }
    EXPECT_EQ(game.popup(), Pops::PAUSE);
    hud().pause(); // As the offer of items does, a moment after a level has begun.
    // A single resume must be enough, although pause() was called again while the popup was open.
    game.tapPicture("Button Resume");
    EXPECT_FALSE(level.mode().paused());
}

TEST_F(HudTest, TheSoundButtonShowsTheStoredSetting) {
    open();
    game.tapPicture("SOund_on");
    EXPECT_TRUE(User::isMute());
    game.tapPicture("SOund_off");
    EXPECT_FALSE(User::isMute());
}

TEST_F(HudTest, AFrameInWhichNothingChangesAllocatesNothing) {
    open();
    // The page is closed and the HUD put on the bare stage, so that just the HUD's own work is
    // measured.
    PageManager::getInstance().close();
    Stage& stage = Stage::getInstance();
    stage.addChild(share(hud()))->init();
    hud().start();
    hud().powerMeterGlowEffect();
    game.pass(50'000);

    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.host().step();
            Painter::getInstance().paint(stage, 768, 1024);
        }
    };
    // A few frames run uncounted first, so that buffers which grow on first use have their size
    // before the count is read.
    frames(5);
    const std::size_t before = allocationCount();
    frames(3 * Clock::STEPS_PER_SECOND);
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(HudTest, AThrowKeepsOtherAnimationsOutAndTakesTheBubbleAway) {
    open({.character = 3});
    const auto bear = Stage::getInstance().add<Character>(3);
    bear->showSpecial();
    // Showing the special bubble twice must still leave one in the hand.
    bear->showSpecial();
    const auto bubblesInHand = [&] {
        return StageQuery::all([&](DisplayObject& object) {
                   const auto* bubble = dynamic_cast<QJXBubble*>(&object);
                   return bubble && bear->contains(*bubble) && bubble->code() == BubbleType::SPECIAL_FREEZE;
               })
            .size();
    };
    EXPECT_EQ(bubblesInHand(), 1u);

    bear->throwSpecial();
    game.pass(850);
    EXPECT_EQ(bubblesInHand(), 0u);
    // The bubble has left the hand, but the throw still plays, so this WIN is ignored. The same
    // call 700 ms later is accepted.
    bear->anim(Character::WIN);
    EXPECT_TRUE(plays(*bear, "bear_special"));
    game.pass(700);
    bear->anim(Character::WIN);
    EXPECT_TRUE(plays(*bear, "bear_victory"));
}

TEST_F(HudTest, TheTimeMeterEndsOnceUnlessItIsCleared) {
    game.launch();
    const auto meter = make<Meter>(Meter::Type::Time);
    int ends = 0;
    meter->addEventListener(Meter::END, test, [&] { ++ends; });

    meter->decrease(5000);
    game.pass(3000);
    // A second decrease() starts the time afresh: the end comes between 4900 and 6100 ms after
    // this call, not 5000 ms after the first.
    meter->decrease(5000);
    game.pass(4900);
    EXPECT_EQ(ends, 0);
    game.pass(1200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(meter->alpha, 0);

    meter->decrease(1000);
    // Clearing cancels the countdown, so no END follows although twice its time passes.
    meter->clear();
    game.pass(2000);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace vuzido
