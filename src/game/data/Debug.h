#pragma once

/// The development switches. Start-up calls `Debug::init(Config::DISTRIBUTION)`, which clears them all in a release.

namespace vuzido {

struct Debug final {
    Debug() = delete;

    /// Clears every switch when `distribution` is set.
    static void init(bool distribution = true);
    /// Puts back the defaults of a development build.
    static void reset();
    /// Logs what the program runs on.
    static void logSystem();

    static inline bool SCENE_LOGGER = false;      ///< The on-screen log window.
    static inline bool SHOW_PROFILE = true;       ///< A home-page button that opens the profile popup.
    static inline bool DISTANT_XML = false;       ///< The levels document comes from the test server.
    static inline bool DEBUG_TEXTS = false;       ///< Text fields draw their borders.
    static inline bool GRAPHIC_DEBUG = false;     ///< Touch areas and the cells that the collider tests are drawn.
    static inline bool UNLOCK_ALL_WORLDS = false; ///< Every world counts as open.
    static inline bool UNLOCK_ALL_LEVELS = false; ///< Every scene and level counts as open.
    static inline bool UNLOCK_ALL_BTN = true;     ///< A home-page button that sets the two switches above.
    static inline bool INVENTORY = false;         ///< An inventory button on the world map.
    static inline bool CLOCK = false;             ///< The development clock on the home page.
    static inline bool CHECK_MEMORY_LEAK = true;  ///< The memory tracker records objects.
    static inline bool CONFIGURE_SCENE = false;   ///< The scenes of an island can be dragged.
    static inline bool LIGHNING_BUBBLE_CHEATER = false; ///< The launcher gets nothing but lightning.
    static inline bool TEST_MATCHING_PRIZE = false;     ///< Every won level claims a matching prize.
    static inline bool TEST_UPGRADE_BUBBLE = false;     ///< Every won level raises the bubble's level.
    static inline bool TEST_PRIZES = true;              ///< A home-page button that adds a made-up prize.
};

} // namespace vuzido
