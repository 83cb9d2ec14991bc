#pragma once

/// The player, as every screen sees them: record, progress, place in the game, settings and account.
/// Read it anywhere; after a change that must last, call `save`. The state lives and dies with the runtime.
/// This is only the face: the rules are in `Progress`, the stored forms in `ProgressionStore` and `LocalSettings`,
/// and the talk with the server in `Account`.

#include "game/data/CharacterVO.h"
#include "game/data/ResultVO.h"
#include "game/data/UserVO.h"
#include "game/player/UserSignals.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

class User final {
public:
    User() = delete;

    /// Opens the local store and reads the settings. Runs before anything else here.
    static void init();
    /// Loads the progress: from the server's copy when one is given and sound, else from the local store, else anew.
    /// With `reset` it is made anew. Needs the levels document installed; start-up runs it before the first page.
    /// In quick play the tutorial zone stays as the requested level needs it, whatever is loaded.
    static void initData(std::string_view distantData = {}, bool reset = false);
    static UserSignals& signals();

    // The record

    static UserVO& userVo();
    static int socialPoint();

    // Where the player is

    static int currentWorld();
    static void setCurrentWorld(int world);
    static int currentScene();
    static void setCurrentScene(int scene);
    /// In the tutorial zone, an index into `Config::TUTORIALS_ZONE`.
    static int currentLevel();
    static void setCurrentLevel(int level);
    static int currentCharacter();
    static void setCurrentCharacter(int character);
    /// A character's progress. The reference stays valid, but a load replaces the `worlds` in it.
    static CharacterVO& getCharacter(int id);
    static CharacterVO& getCurrentCharacter();
    /// The current character's cut scene of the current level; null when there is nothing to say.
    static const CutSceneVO* currentCutScene();

    // Progress

    /// The `levelKey` of every level that any character has won.
    static const std::vector<std::string>& globalProgression();
    /// Whether `globalProgression` holds this level.
    static bool hasWon(int world, int scene, int level);
    /// Records a win of the current level. Fewer stars never replace more.
    static void registerProgression(int stars, double score);
    /// The power level, 1 to 5, that this many stars give. It stores nothing.
    static int setPowerLevel(int totalStars);
    static bool isWorldOpen(int index);
    /// Sets the current character's power level.
    static void switchLevel(int number);

    // The tutorial

    /// Whether the tutorial levels are still to be played.
    static bool tutorialZone();
    /// Leaves the zone. `skipTuto` also counts every coach mark but the world map's as seen.
    static void tutorialZoneDone(bool skipTuto = false, bool save = true);
    static void resetTutorial();
    static void validTutorialStep(int step);
    static bool tutorialAlreadyDone(int step);
    /// Notes that a tutorial level's gems were given.
    static void tutorialsLevelGems(int lvl);
    static bool alreadyWonGems(int lvl);

    // What the shop has done to the running level

    static bool longerAimHelp();
    static void setLongerAimHelp(bool longer);
    static double powerfillerMultiplier();
    /// A value above 1 raises `powerBoosted`.
    static void setPowerfillerMultiplier(double multiplier);
    static double compressorSpeed();
    static void setCompressorSpeed(double speed);
    /// Ends the binoculars and the boost.
    static void resetBonus();
    /// The bubble codes waiting for the launcher, newest first.
    static const std::string& treasureBox();
    static void updateTreasureBox(std::string_view codes);
    static void resetTreasureBox();

    // Settings of this device

    static bool isMute();
    static void mute();
    static void unmute();
    /// Applies the stored mute flag to sounds and music.
    static void initVolume();
    /// Made at the first call, and the same ever after.
    static std::string deviceID();
    static std::string bonusCode();
    /// An empty code removes the stored one.
    static void registerLocalBonusCode(const std::string& bonusCode);
    /// True once only: for a guest without a bonus code on Android.
    static bool androidDisplayBonusCode();

    // The account

    /// The stored member session id, else the device registration's, else empty.
    static std::string localSID();
    static bool isRegisteredByDevice();
    /// Whether the device's progress is held for a member whose session has ended, until that member connects again.
    static bool holdsPlayForAMember();
    static bool loggedIn();
    /// Stores a session id and makes it the one in use. An empty one removes it.
    static void registerLocalSID(const std::string& sid, bool registerByDevice = false);

    /// Writes the progress to the local store and, unless guest or `locally`, to the server. The callback runs at
    /// once when nothing is sent, else with the answer, even a refusal; not after a transport failure, a later
    /// `save`, or the end of `owner`.
    static void save(const Owner& owner, std::function<void()> callback, const std::optional<ResultVO>& resultVo = {},
                     bool locally = false);
    /// A save that nobody waits for.
    static void save();
    /// Loads the profile and progress of the session in use. The callback gets false after a refusal, which has been
    /// shown; it does not run after a transport failure or the end of `owner`.
    static void connect(ConnectionType type, const Owner& owner, std::function<void(bool connected)> callback);
    /// Asks for confirmation, then logs out.
    static void disconnect();
    /// Spends social points on `item`, and gives the id under which the purchase goes; the caller listens for its
    /// answer, and passes it to `purchaseAnswered`. One whose answer is lost goes again at the member's next
    /// connection, which then gives the item.
    static std::string purchase(int price, int item);
    static void purchaseAnswered(const std::string& purchase, const Json& answer);

    /// Copies a member profile into the record.
    static void feed(const Json& profile);
    static const Json& profile();
    /// Opens the popup of the first prize not yet announced; false when there is none.
    static bool checkPrizes();
    /// A picture address from the profile; empty when the member has no picture of their own.
    static std::string getAvatarURL(bool referer = true, bool round = false);
    /// The same with a default picture in place of none. Types: 0 the player, 1 round, 2 the referrer, 3 round.
    static std::string getAvatarURLFromType(int type);
};

} // namespace vuzido
