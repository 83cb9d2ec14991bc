/*
 * Checks the services that all screens share: texture groups, music and effects, the engine's
 * clock and volume, animation clips and keyboard focus in forms. Each test starts from a launched
 * game on a headless host and moves time on through the driver, so frames and clocks can be
 * checked exactly. Most of these services keep static state, so the order of calls within a test
 * matters.
 */
#include "driver/GameDriver.h"
#include "game/data/Config.h"
#include "game/shell/Animation.h"
#include "game/shell/Atlas.h"
#include "game/shell/Music.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TabManager.h"
#include "platform/display/controls/TextInput.h"

#include <gtest/gtest.h>

namespace vuzido {
namespace {

struct ShellTest : testing::Test {
    ShellTest() { game.launch(); }

    GameDriver game;
    Owner owner;
};

TEST_F(ShellTest, TheMenuAndGameGroupsTakeTurnsOverTheCommonOne) {
    // The callback writes to a local variable, so the helper waits for it before returning.
    const auto loadLevel = [&](int world) {
        bool loaded = false;
        Atlas::initGame({.world = world}, owner, [&] { loaded = true; });
        game.waitUntil([&] { return loaded; }, "the level's art");
    };
    Atlas::killMenuAtlas();
    loadLevel(Config::worldIndex("pirate"));
    const Texture pirateWall = Atlas::getTexture("left");
    EXPECT_TRUE(Atlas::getTexture("Castles Hiding_background"));
    // Still there after the menu's group has gone, since it belongs to the common one.
    EXPECT_TRUE(Atlas::getTexture("Gem_Bar"));

    loadLevel(Config::worldIndex("volcano"));
    EXPECT_NE(Atlas::getTexture("left"), pirateWall);
    EXPECT_FALSE(Atlas::getTexture("Castles Hiding_background"));
    // Asking for a texture that is not loaded gives an empty one at first; the error comes out at
    // the next step.
    EXPECT_THROW(game.step(), std::runtime_error);
}

TEST_F(ShellTest, MusicChangesOnlyForAnotherTuneAndEffectsHoldTheirVolumeInRange) {
    auto& played = game.host().audio().played;
    Music::play("menu");
    Music::play("regular");
    // One entry for each tune: the menu's, now stopped, and the level's.
    ASSERT_EQ(played.size(), 2U);
    EXPECT_TRUE(played[0]->stopped);
    EXPECT_EQ(played[1]->transform().volume, 0.3);
    Music::mute();
    EXPECT_EQ(played[1]->transform().volume, 0);

    SoundManager& sounds = SoundManager::getInstance();
    EXPECT_EQ(sounds.playFX("click", -0.4)->transform().volume, 0);
    sounds.addExclusion("click", "boom");
    // Refused because "click" is still sounding and excludes it.
    EXPECT_FALSE(sounds.playFX("boom"));
    EXPECT_TRUE(sounds.playFX("ice", 1, 0, 0, true));
    EXPECT_FALSE(sounds.playFX("ice", 1, 0, 0, true));
    // Ends the effect by hand. With the last argument true, "ice" may not sound twice at once, so
    // it can play again only after this.
    played.back()->playback.onComplete();
    EXPECT_TRUE(sounds.playFX("ice", 1, 0, 0, true));
}

TEST_F(ShellTest, TheBackgroundStopsTheClockAndGivesBackTheVolumeThatItFound) {
    Engine& engine = game.host().engine();
    SoundManager::setGlobalVolume(0.5);
    engine.setActive(true);
    engine.setActive(false);
    // The second call must not take the muted volume 0 for the one to give back.
    engine.setActive(false);
    const double stoppedAt = gameTime();
    game.pass(1000);
    EXPECT_EQ(gameTime(), stoppedAt);
    EXPECT_EQ(game.host().audio().mixerVolume(), 0);
    engine.setActive(true);
    EXPECT_EQ(game.host().audio().mixerVolume(), 0.5);
}

TEST_F(ShellTest, AnAnimationShowsOneClipWhichCanRestOnItsLastFrame) {
    const auto figure = Stage::getInstance().add<Sprite>();
    Animation animation(*figure);
    for (const char* key : {"normal", "win"}) {
        animation.add(key, make<DalloClip>(std::vector<Texture>(5), 10));
    }
    animation.getClip("win")->stopAtEnd();

    animation.play("normal");
    game.pass(200);
    // Playing the current clip again must not rewind it: after 200 ms at ten frames a second it
    // stays on frame 2.
    animation.play("normal");
    EXPECT_EQ(animation.currentFrame(), 2);
    animation.play("win");
    game.pass(2200);
    // 22 frames have passed. A looping clip of five would show frame 2, but this one rests on its
    // last, number 4.
    EXPECT_EQ(animation.currentFrame(), 4);
    EXPECT_EQ(figure->numChildren(), 1);
}

TEST_F(ShellTest, TabGoesRoundAFormAndEnterSubmitsIt) {
    const auto first = Stage::getInstance().add<TextInput>(100, 20, TextFormat{});
    const auto second = Stage::getInstance().add<TextInput>(100, 20, TextFormat{});
    int submitted = 0;
    TabManager::add(first);
    TabManager::add(second);
    TabManager::addValidator(second, [&] {
        ++submitted;
        // Clearing from inside the validator is allowed, and it makes the second Enter do nothing.
        TabManager::clear();
    });
    TabManager::start(owner);

    // Three entries for two fields: "a" goes to the first, "b" to the second, and "c" to the first
    // again. The last Tab leaves the focus on the second, which holds the validator.
    for (const char* typed : {"a", "b", "c"}) {
        game.host().type(typed);
        game.host().key({Key::TAB});
    }
    game.host().key({Key::ENTER});
    game.host().key({Key::ENTER});
    EXPECT_EQ(first->text() + "," + second->text(), "ac,b");
    EXPECT_EQ(submitted, 1);
}

} // namespace
} // namespace vuzido
