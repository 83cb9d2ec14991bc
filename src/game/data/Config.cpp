/*
 * Holds the storage for the shared settings and gives them their starting values. reset() runs
 * once while the program's statics are initialised, and again whenever it is called; the constant
 * tables are not touched by it. worldIndex() turns a world's name into its index.
 */
#include "game/data/Config.h"

#include <algorithm>

namespace vuzido {

// Not every colour comes in every shape, so names cannot be put together from the two parts. The
// size is fixed: with a name too few this still compiles and ends in an empty one.
const std::array<std::string_view, 32> Config::CONFETTI{
    "Aqua_Confetti_Circle",    "Aqua_Confetti_Diamond",   "Aqua_Confetti_Star",       "Aqua_Confetti_Star2",
    "Aqua_Confetti_Triangle",  "Coral_Confetti_Circle",   "Coral_Confetti_Diamond",   "Coral_Confetti_Star2",
    "Coral_Confetti_Triangle", "Green_Confetti_Circle",   "Green_Confetti_Diamond",   "Green_Confetti_Star",
    "Green_Confetti_Triangle", "Navy_Confetti_Circle",    "Navy_Confetti_Diamond",    "Navy_Confetti_Triangle",
    "Orange_Confetti_Diamond", "Orange_Confetti_Star",    "Orange_Confetti_Triangle", "Pink_Confetti_Star",
    "Purple_Confetti_Circle",  "Purple_Confetti_Diamond", "Purple_Confetti_Star2",    "Purple_Confetti_Triangle",
    "Red_Confetti_Star",       "Red_Confetti_Star2",      "Red_Confetti_Triangle",    "Yellow_Confetti_Circle",
    "Yellow_Confetti_Diamond", "Yellow_Confetti_Star",    "Yellow_Confetti_Star2",    "Yellow_Confetti_Triangle"};

const std::array<GemShopVO, 7> Config::GEMS_SHOP_VO{{
    {"cup", "Tea Cup\nOf Gems", 1000, 0},
    {"tub", "Tub\nOf Gems", 2000, 200},
    {"crate", "Crate\nOf Gems", 5000, 500},
    {"handcart", "Hand Cart\nOf Gems", 10000, 1000},
    {"wagon", "Little Wagon\nOf Gems", 20000, 3000},
    {"chest", "Chest\nOf Gems", 30000, 6000},
    {"treasure", "Huge Treasure\nChest Of Gems", 50000, 12500},
}};

// These definitions stand above STARTED because a file's statics are initialised from top to
// bottom, and reset() needs its strings and vectors already constructed.
bool Config::DISTRIBUTION;
bool Config::DEBUG;
std::string Config::APP_VERSION;
std::string Config::XML_URL;
bool Config::QUICK_PLAY;
std::array<int, 3> Config::QUICK_PLAY_PARAMS;
double Config::FX_VOLUME;
double Config::MUSIC_VOLUME;
bool Config::CUT_SCENES_ENABLED;
std::string Config::CURRENT_MODE;
bool Config::UNLOCK_ALL_LEVELS;
bool Config::TEST_SPECIAL;
std::vector<int> Config::BOUGHT_ITEMS;
std::string Config::LAST_POPUP;
double Config::SHOP_PROMO;
int Config::MAX_ROWS;
double Config::CELL_SIZE;
double Config::BALL_SPEED;
double Config::COLLIDER_STEP;
char Config::NEXT_REGULAR_BUBBLE;
std::vector<WorldVO> Config::WORLDS;
std::vector<LevelVO> Config::TUTORIALS_ZONE;
int Config::TOTAL_STARS;

// A new variable needs a line here as well as a definition, or it keeps its old value through a
// reset.
void Config::reset() {
    DISTRIBUTION = true;
    DEBUG = false;
    APP_VERSION = "0";
    XML_URL = "xml/levels.xml";
    QUICK_PLAY = false;
    // World 9 is "jungle" in WORLDS_NAME, here with its first scene and level.
    QUICK_PLAY_PARAMS = {9, 0, 0};
    FX_VOLUME = UNMUTED_FX_VOLUME;
    MUSIC_VOLUME = UNMUTED_MUSIC_VOLUME;
    CUT_SCENES_ENABLED = false;
    CURRENT_MODE = LevelVO::CLEANER;
    UNLOCK_ALL_LEVELS = false;
    TEST_SPECIAL = false;
    BOUGHT_ITEMS.clear();
    LAST_POPUP.clear();
    SHOP_PROMO = 40;
    MAX_ROWS = 20;
    CELL_SIZE = 0;
    BALL_SPEED = DEFAULT_BALL_SPEED;
    COLLIDER_STEP = 5;
    NEXT_REGULAR_BUBBLE = '\0';
    // Pointers and references to the worlds and levels in these lists are invalid from here on.
    WORLDS.clear();
    TUTORIALS_ZONE.clear();
    TOTAL_STARS = 0;
}

// The starting values are written once, in reset().
[[maybe_unused]] static const bool STARTED = (Config::reset(), true);

// The match is exact, capitals included. "coral" gives 2; test for -1 before using the result as
// an index.
int Config::worldIndex(std::string_view name) {
    const auto found = std::find(WORLDS_NAME.begin(), WORLDS_NAME.end(), name);
    return found == WORLDS_NAME.end() ? -1 : static_cast<int>(found - WORLDS_NAME.begin());
}

} // namespace vuzido
