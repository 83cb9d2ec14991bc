/*
 * Compares one look at the running game with a table of states that must not last, and throws when
 * one has lasted too long. The time at which each state was first seen is kept between calls, and
 * a look that finds it gone clears it. Short-lived states are therefore noticed only if check() is
 * called often while the game's clock moves.
 */
#include "soak/monkey/Invariants.h"

#include "game/data/Pops.h"
#include "game/play/RegularMode.h"
#include "game/player/User.h"
#include "game/screens/level/Game.h"
#include "game/shell/Popup.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

constexpr double A_MOMENT_MS = 200;
/// Three slow requests and a time-out.
constexpr double SERVER_MS = 45'000;
constexpr double FILES_MS = 330'000;

// All the rules judge the same look. The level is null outside a level, so rules that use it test
// it first.
struct Sight {
    std::string page;
    std::string popup;
    std::string message;
    bool locked;
    const RegularMode* level;

    // Such a message may stay for good, so the rules about waiting make an exception for it.
    bool givenUp() const { return locked && Invariants::asksForRelaunch(message); }
    bool bare() const { return popup.empty() && message.empty(); }
};

// The complaint is also the key under which the start time is kept, so no two rules may share one.
struct Rule {
    std::string_view complaint;
    double graceMs;
    bool (*broken)(const Sight&);
};

constexpr Rule RULES[] = {
    {"the level is paused with nothing to resume it", A_MOMENT_MS,
     [](const Sight& now) { return now.level && now.level->paused() && now.bare(); }},
    {"the level plays on behind a popup", A_MOMENT_MS,
     [](const Sight& now) { return now.level && now.level->running() && !now.level->paused() && !now.popup.empty(); }},
    {"the level has ended and nothing follows", 2500,
     [](const Sight& now) {
         return now.level && !now.level->running() && now.bare() && !Config::QUICK_PLAY && !Config::CUT_SCENES_ENABLED;
     }},
    {"the end of the level never comes", SERVER_MS,
     [](const Sight& now) { return now.popup == Pops::QUICK_WON && !now.givenUp(); }},
    {"the message box stays locked", SERVER_MS, [](const Sight& now) { return now.locked && !now.givenUp(); }},
    {"the loader stays", FILES_MS, [](const Sight& now) { return now.popup == Pops::LOADER && !now.givenUp(); }},
    {"no page is shown", 1000, [](const Sight& now) { return now.page.empty() && now.bare(); }},
    {"the player owes gems", 0, [](const Sight&) { return User::userVo().gems < 0; }},
};

} // namespace

// The first is found anywhere in the text and depends on case; the other two must match as a
// whole.
bool Invariants::asksForRelaunch(std::string_view message) {
    return contains(message, "relaunch") || message == "Please, check your connection" ||
           message == "Error:\nConnection Failed";
}

void Invariants::check(const GameDriver& game) {
    const std::string message = game.message();
    const Sight now{game.page(), game.popup(), message, !message.empty() && Popup::getInstance().locked(),
                    Game::current() ? Game::current()->mode() : nullptr};
    for (const Rule& rule : RULES) {
        // With a grace of 200, a state first seen at 1000 passes at 1100 and throws at 1200. One
        // sound look in between starts the count afresh, and a grace of 0 throws at first sight.
        if (!rule.broken(now)) {
            _since.erase(rule.complaint);
        } else if (gameTime() - _since.try_emplace(rule.complaint, gameTime()).first->second >= rule.graceMs) {
            throw std::runtime_error(fmt::format(R"({} (page "{}", popup "{}", message "{}"))", rule.complaint,
                                                 now.page, now.popup, now.message));
        }
    }
}

} // namespace vuzido::soak
