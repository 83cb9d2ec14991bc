#pragma once

/// The records that pages and popups are opened with. They live here so that screens can open one another by id
/// without including one another.

#include "game/data/PrizeVO.h"

#include <functional>

namespace vuzido {

/// `Pages::MAP`. Any such record means a return from the game page, so the map loads its art again.
struct MapParams final {
    /// The island to open at once; -1 for none.
    int world = -1;
    /// The scene was played to its end: the pin moves on to the next.
    bool allDone = false;
    /// The map opens in its tutorial phase.
    bool tutorial = false;
};

/// `Pops::RESULT`.
struct ResultParams final {
    bool win = false;
    /// The level's stars before this play.
    int prevLevelStars = 0;
    int gemsWon = 0;
};

/// `Pops::SHOP`.
struct ShopParams final {
    /// The shop's first opening in this level, which clears its purchase locks.
    bool reinit = false;
};

/// The account popups, which hand it on from one to the next.
struct AccountParams final {
    /// Runs once, when the flow is finished or skipped. May be empty.
    std::function<void()> callback;
    /// The login popup was opened at the end of a level, and shows no login form.
    bool endLevel = false;
};

/// `Pops::PRIZE` and `Pops::PHYSICAL_PRIZE`.
struct PrizeParams final {
    /// A copy: mark the prize with `UserVO::markNotified`.
    PrizeVO prizeVo;
    /// Opened from the gift list: nothing is credited and no next prize follows.
    bool history = false;
};

} // namespace vuzido
