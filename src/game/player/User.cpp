// The record, the player's place in the game, the progress and the running level.
// The settings and the account are in UserAccount.cpp.

#include "game/player/User.h"

#include "game/data/ConstantesTutorial.h"
#include "game/data/Debug.h"
#include "game/player/Account.h"
#include "game/player/Cookie.h"
#include "game/player/PlayerState.h"
#include "game/player/ProgressionStore.h"
#include "game/shell/Popup.h"
#include "platform/logger/Log.h"

namespace vuzido {
namespace {

constexpr char STORE_NAME[] = "devuzoVadoduz";

// Asks for the current state at each call instead of keeping a reference, because the state
// belongs to the runtime and the functions below hold none of their own.
PlayerState& player() {
    return PlayerState::current();
}

TutorialProgress& tutorial() {
    return player().progress.tutorial;
}

} // namespace

void User::init() {
    Cookie::init(STORE_NAME);
}

// With `reset`, `distantData` is not looked at. Progress and record are handed over to be filled
// in place, and the quick-play step comes last because a load could otherwise replace the tutorial
// state that it sets.
void User::initData(std::string_view distantData, bool reset) {
    if (reset)
        ProgressionStore::startAfresh(player().progress, userVo());
    else
        ProgressionStore::load(distantData, player().progress, userVo());

    // A progression that arrives late must not take the game page away from the level that was asked for.
    if (!Config::QUICK_PLAY)
        return;
    // The first parameter is the world, so the list must not be empty in quick play. The tutorial
    // world starts the tutorial anew even if the loaded player had finished it; for another world,
    // a zone that is still open is left as if skipped.
    if (Config::QUICK_PLAY_PARAMS.front() == ConstantesTutorial::TUTORIAL_WORLD)
        resetTutorial();
    else if (tutorialZone())
        tutorial().leaveZone(true);
}

UserSignals& User::signals() {
    return player().signals;
}
UserVO& User::userVo() {
    return player().record;
}
int User::socialPoint() {
    return userVo().socialPoint;
}

int User::currentWorld() {
    return player().world;
}
void User::setCurrentWorld(int world) {
    player().world = world;
}
int User::currentScene() {
    return player().scene;
}
void User::setCurrentScene(int scene) {
    player().scene = scene;
}
int User::currentLevel() {
    return player().level;
}
void User::setCurrentLevel(int level) {
    player().level = level;
}
int User::currentCharacter() {
    return player().character;
}
void User::setCurrentCharacter(int character) {
    player().character = character;
}
CharacterVO& User::getCharacter(int id) {
    return player().progress.characters.at(id);
}
CharacterVO& User::getCurrentCharacter() {
    return getCharacter(currentCharacter());
}

// Cut scenes are indexed by character: with two in the level, characters 0 and 1 have one and
// character 2 gets null. An unknown level, a scene without lines and one whose first line is empty
// give null too. The result points at the level's own cut scene, not a copy.
const CutSceneVO* User::currentCutScene() {
    const LevelVO* level = findLevel(Config::WORLDS, currentWorld(), currentScene(), currentLevel());
    if (!level || currentCharacter() >= std::ssize(level->cutScenes))
        return nullptr;
    const CutSceneVO& cutScene = level->cutScenes[currentCharacter()];
    return cutScene.speech.empty() || cutScene.speech.front().speech.empty() ? nullptr : &cutScene;
}

const std::vector<std::string>& User::globalProgression() {
    return player().progress.wonLevels;
}
bool User::hasWon(int world, int scene, int level) {
    return player().progress.hasWon(world, scene, level);
}

// The win is filed under the current character, world, scene and level, so these must still be
// those of the level just played. The score is only logged. With all levels unlocked, nothing is
// recorded.
void User::registerProgression(int stars, double score) {
    if (Config::UNLOCK_ALL_LEVELS)
        return;
    log("Level won : {} stars, score {}", stars, score);
    player().progress.recordWin(currentCharacter(), currentWorld(), currentScene(), currentLevel(), stars);
}

int User::setPowerLevel(int totalStars) {
    return Progress::powerLevelFor(totalStars);
}
bool User::isWorldOpen(int index) {
    return Debug::UNLOCK_ALL_WORLDS || player().progress.isWorldOpen(index, currentCharacter());
}
// Changes the character's `powerLevel`; the level that `currentLevel` gives stays as it is.
void User::switchLevel(int number) {
    getCurrentCharacter().powerLevel = number;
}

bool User::tutorialZone() {
    return tutorial().zone;
}

void User::tutorialZoneDone(bool skipTuto, bool save) {
    // The zone is left before the save, so that the saved progress already has it closed. The
    // popup is hidden by the save's callback.
    tutorial().leaveZone(skipTuto);
    if (!save)
        return;
    Popup::getInstance().show("Saving progression...");
    Account::getInstance().save([] { Popup::getInstance().hide(); });
}

void User::resetTutorial() {
    tutorial() = {};
}
void User::validTutorialStep(int step) {
    tutorial().markSeen(step);
}
bool User::tutorialAlreadyDone(int step) {
    return tutorial().wasSeen(step);
}
void User::tutorialsLevelGems(int lvl) {
    tutorial().markGemsGiven(lvl);
}
bool User::alreadyWonGems(int lvl) {
    return tutorial().gemsGiven(lvl);
}

bool User::longerAimHelp() {
    return player().longerAimHelp;
}
void User::setLongerAimHelp(bool longer) {
    player().longerAimHelp = longer;
}
double User::powerfillerMultiplier() {
    return player().powerfillerMultiplier;
}

void User::setPowerfillerMultiplier(double multiplier) {
    player().powerfillerMultiplier = multiplier;
    // Setting the multiplier back to 1, as `resetBonus` does, raises no signal.
    if (multiplier > 1)
        signals().powerBoosted.emit();
}

double User::compressorSpeed() {
    return player().compressorSpeed;
}
void User::setCompressorSpeed(double speed) {
    player().compressorSpeed = speed;
}

// The compressor speed and the treasure box are not touched; each has its own setter or reset.
void User::resetBonus() {
    setLongerAimHelp(false);
    setPowerfillerMultiplier(1);
}

const std::string& User::treasureBox() {
    return player().treasureBox;
}

// The codes are reversed, then put in front, so that the last one given comes first: "ab" added to
// a box holding "xy" makes "baxy".
void User::updateTreasureBox(std::string_view codes) {
    player().treasureBox.insert(0, std::string(codes.rbegin(), codes.rend()));
}

void User::resetTreasureBox() {
    player().treasureBox.clear();
}

} // namespace vuzido
