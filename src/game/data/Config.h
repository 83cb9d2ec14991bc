#pragma once

/// The game's built-in tuning values, and the few variables that every layer shares.
/// Constants never change; `reset` puts every variable back as it is at program start.
/// What differs from one deployment to the next (addresses, identifiers, keys) is in Settings.

#include "game/data/GemShopVO.h"
#include "game/data/WorldVO.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

struct Config final {
    Config() = delete;

    static void reset();

    // Build and start-up

    static constexpr char WEB_VERSION[] = VUZIDO_VERSION;
    /// Sent with every atlas request; raising it makes browsers fetch the art again.
    static constexpr int CACHE_VERSION = 8;

    /// True in a release build.
    static bool DISTRIBUTION;
    /// Shows the statistics overlay and the on-screen log.
    static bool DEBUG;
    /// The installed application's version; "0" anywhere but on a phone.
    static std::string APP_VERSION;
    static std::string XML_URL;
    static bool QUICK_PLAY;
    /// World, scene and level of quick play. World -1 is the tutorial zone.
    static std::array<int, 3> QUICK_PLAY_PARAMS;

    // Text, display and sound

    static constexpr char JANDAMANATEE_FONT[] = "JandaManatee";
    static constexpr char SHOWCARDGOTHIC_FONT[] = "ShowcardGothic";
    static constexpr double POPUP_ALPHA_BACKGROUND = 0.7;
    static const std::array<std::string_view, 32> CONFETTI;

    static constexpr double UNMUTED_FX_VOLUME = 1;
    static constexpr double UNMUTED_MUSIC_VOLUME = 0.3;
    static double FX_VOLUME;
    static double MUSIC_VOLUME;

    // Level flow, shop and economy

    static constexpr int GEMS_RATIO_SP = 10;
    static const std::array<GemShopVO, 7> GEMS_SHOP_VO;
    /// Seconds in a day of the development clock.
    static constexpr int DAY_TIME = 600;

    static bool CUT_SCENES_ENABLED;
    /// The type of the level being played: `LevelVO::CLEANER` or `LevelVO::COMPRESSOR`.
    static std::string CURRENT_MODE;
    /// While set, winning a level records no progress.
    static bool UNLOCK_ALL_LEVELS;
    /// While set, the special bubble fires without a full power meter.
    static bool TEST_SPECIAL;
    /// The shop items that cannot be bought again in this level.
    static std::vector<int> BOUGHT_ITEMS;
    /// The shop popup that the gem-pack popup returns to; empty for none.
    static std::string LAST_POPUP;
    /// Percent taken off every shop price.
    static double SHOP_PROMO;

    // Board and shot

    static constexpr int GRID_COLS = 10;
    static constexpr int GRID_ROWS = 16;
    /// Pixels by which a shot may graze a bubble without sticking.
    static constexpr double BALL_SYMPATHY = 5;
    static constexpr double LAUNCHER_ANGLE_MIDDLE = -90;
    static constexpr double LAUNCHER_ANGLE_LIMIT = 60;
    static constexpr double LAUNCHER_ANGLE_MOVE_STEP = 4;
    static constexpr int BALLS_NEXT = 6;
    /// Seconds that one step of the descent takes on screen.
    static constexpr double COMPRESS_TIME = 0.25;
    static constexpr char PICK_BUBBLE_ON_GRID_TYPE[] = "displayed";
    static constexpr double DEFAULT_BALL_SPEED = 20;

    static int MAX_ROWS;
    /// Pixels; 0 until the first bubble sprite has been made.
    static double CELL_SIZE;
    /// Distance that a shot travels in a frame.
    static double BALL_SPEED;
    static double COLLIDER_STEP;
    /// The first regular colour waiting in the launcher; '\0' until the launcher has set it.
    static char NEXT_REGULAR_BUBBLE;

    // Characters, worlds and levels

    static constexpr std::array<std::string_view, 4> CHARACTERS{"lion", "panda", "penguin", "bear"};
    static constexpr std::array<std::string_view, 14> WORLDS_NAME{
        "aquafalls", "artic",   "coral",  "crystal",  "dead",   "desert", "enchanted",
        "fusang",    "haunted", "jungle", "mountain", "pirate", "space",  "volcano"};

    /// The position of a world id in `WORLDS_NAME`, or -1.
    static int worldIndex(std::string_view name);

    /// These three are filled once, from the levels document.
    static std::vector<WorldVO> WORLDS;
    static std::vector<LevelVO> TUTORIALS_ZONE;
    static int TOTAL_STARS;
};

} // namespace vuzido
