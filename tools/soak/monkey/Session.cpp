/*
 * Plays a long random session of the game and makes one job of each. A session boots the game,
 * then repeats an input, perhaps an event such as a restart or a finished level, and a way out of
 * screens where input does nothing. The session and its hands are driven by chance that starts
 * from the job's seed, so changing the order of draws changes what a seed replays. Inputs and
 * waits are followed by a check of the invariants, whose exception ends the session.
 */
#include "soak/monkey/Session.h"

#include "driver/LevelDriver.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/screens/level/Game.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "platform/display/render/Painter.h"
#include "platform/runtime/Strings.h"
#include "soak/monkey/Coverage.h"
#include "soak/monkey/Odds.h"
#include "support/LocalBackend.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

constexpr int SESSIONS = 400, INPUTS = 2500;
constexpr int QUICK_SESSIONS = 5, QUICK_INPUTS = 400;
// Shorter than the smallest grace above zero among the invariants, so a wait looks at the game
// several times before one runs out.
constexpr double CHECK_EVERY_MS = 100;
// Indexed by the value of the player option, so the order must match that enumeration.
constexpr const char* PLAYER_NAMES[] = {"guest", "device", "member"};

} // namespace

// The setting draws from the random source and the game takes its options from the setting, so the
// class must declare these three members in that order.
Session::Session(int turn, std::uint64_t seed, Tally& tally, bool trace)
    : _tally(tally), _trace(trace), _random(seed), _setting(Setting::draw(turn, _random)), _game(_setting.options) {
    ++_tally["sessions_on_" + _setting.deviceName];
    ++_tally[fmt::format("sessions_as_{}", PLAYER_NAMES[static_cast<int>(_setting.options.player)])];
    _setting.apply(_game, _random);
}

void Session::play(int inputs) {
    // The weights add up to 982, so about 71 of 100 inputs are followed by nothing; the null entry
    // stands for that.
    static constexpr Odds<void (Session::*)()> EVENTS[] = {
        {700, nullptr},
        {200, &Session::pauseBriefly},
        {8, &Session::linger},
        {12, &Session::paint},
        {30, &Session::endLevel},
        {20, &Session::closeSheets},
        {4, &Session::goToBackground},
        {4, &Session::restart},
        {2, &Session::receiveGifts},
        {2, &Session::openUnlinkedScreen},
    };
    // The game has to run before its screens can be listed.
    restart();
    Coverage::listScreens(_tally);
    for (int done = 0; done < inputs; ++done) {
        input();
        if (const auto event = draw(_random, EVENTS)) {
            (this->*event)();
        }
        escapeDeadEnds();
    }
}

void Session::input() {
    ++_tally["inputs"];
    // Comes before the act, which may lead to another screen; the count belongs to the one that
    // receives the input.
    Coverage::note(_game, _tally);
    // The input is made while the argument is worked out, so it happens with or without tracing.
    note(_hands.act());
    _game.step(0);
    _invariants.check(_game);
}

void Session::wait(double milliseconds) {
    // Splits the time so that checks fall in between: 250 ms passes as 100, 100 and 50.
    for (; milliseconds > 0; milliseconds -= CHECK_EVERY_MS) {
        _game.pass(std::min(milliseconds, CHECK_EVERY_MS));
        _invariants.check(_game);
    }
}

/// Where input does nothing, time has to pass, or the invariants would never see that it is for good.
void Session::escapeDeadEnds() {
    const bool locked = !_game.message().empty() && Popup::getInstance().locked();
    // Only a restart leads on from here. It comes one time in five, so that some inputs also meet
    // the dead screen.
    if ((locked && Invariants::asksForRelaunch(_game.message())) || _game.page() == Pages::UPGRADE) {
        if (_random.chance(0.2)) {
            restart();
        }
    } else if (locked || _game.popup() == Pops::LOADER || _game.popup() == Pops::QUICK_WON) {
        // An open share sheet gets its answer first, then up to a second passes. As this follows
        // every input, a lock that never ends uses up its 45 seconds after about ninety inputs.
        closeSheets();
        wait(_random.between(0, 1000));
    }
}

void Session::pauseBriefly() {
    wait(_random.between(0, 400));
}

void Session::linger() {
    note("linger");
    wait(_random.between(1000, 10'000));
}

void Session::paint() {
    ++_tally["frames_painted"];
    Stage& stage = Stage::getInstance();
    Painter::getInstance().paint(stage, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()));
}

void Session::endLevel() {
    const RegularMode* mode = Game::current() ? Game::current()->mode() : nullptr;
    // A level that is paused or already over is left alone.
    if (!mode || !mode->running() || mode->paused()) {
        return;
    }
    LevelDriver level(_game);
    if (_random.chance(0.8)) {
        ++_tally["levels_won"];
        // Scores fall on both sides of the third threshold: if that is 1000, they go from 0 to
        // just under 1500.
        level.win(_random.integer(0, static_cast<int>(1.5 * level.page().level().threshold3)));
    } else {
        ++_tally["levels_lost"];
        level.lose();
    }
    note("end the level");
}

void Session::closeSheets() {
    if (RecordingSharing* sharing = _game.host().sharing()) {
        constexpr ShareOutcome OUTCOMES[] = {ShareOutcome::Done, ShareOutcome::Cancelled, ShareOutcome::Failed};
        // The list is emptied before the sheets are answered, so a sheet opened in response waits
        // for the next call and does not disturb this loop.
        for (const RecordingSharing::Opened& sheet : std::exchange(sharing->opened, {})) {
            sheet.end(_random.pick(OUTCOMES));
        }
    }
}

void Session::goToBackground() {
    ++_tally["backgrounds"];
    _game.host().engine().setActive(false);
    // The game gets one input while it is inactive, then wakes.
    note("in the background: " + _hands.act());
    _game.host().engine().setActive(true);
}

void Session::restart() {
    ++_tally["restarts"];
    closeSheets();
    // Start times from the old clock would mean nothing on the new one, which boot() sets back.
    _invariants.forget();
    _game.boot();
    Config::CUT_SCENES_ENABLED = _setting.cutScenes;
    _game.step(2);
    note("restart");
}

void Session::receiveGifts() {
    LocalBackend& backend = _game.backend();
    const std::string from = _random.chance() ? "Bob" : "";
    backend.grantPoints(GameDriver::USERNAME, 20);
    backend.grantPrize(
        GameDriver::USERNAME,
        _random.chance()
            ? server::Prize{.type = "gems", .prize = "120", .from = from}
            : server::Prize{.type = "physical", .prize = "A kite", .image = "site/prize.png", .from = from});
    if (_random.chance(0.3)) {
        backend.visitShareLink(GameDriver::USERNAME);
    }
}

/// No button leads to these two.
void Session::openUnlinkedScreen() {
    // Opened only from the plain home page, so that no popup is covered.
    if (_game.page() != Pages::HOME || !_game.popup().empty()) {
        return;
    }
    if (_random.chance()) {
        PopManager::getInstance().open(Pops::WELCOME);
    } else {
        PageManager::getInstance().open(Pages::MESSAGE_CENTER);
    }
    note("open a screen directly");
}

void Session::note(std::string_view deed) const {
    if (_trace) {
        // Line breaks in the message become spaces, so that each deed keeps to one line.
        fmt::print("{:8.0f} ms  {:32} {} / {} / {}\n", gameTime(), deed, _game.page(), _game.popup(),
                   replaceAll(_game.message(), "\n", " "));
    }
}

std::vector<Job> monkeyJobs(const Plan& plan) {
    std::vector<Job> jobs;
    for (int turn = 0; turn < (plan.quick ? QUICK_SESSIONS : SESSIONS); ++turn) {
        // The turn takes part in drawing the setting, so a job depends on its number as well as
        // its seed.
        jobs.push_back({fmt::format("monkey/{}", turn), [=](std::uint64_t seed, Tally& tally) {
                            Session(turn, seed, tally, plan.trace).play(plan.quick ? QUICK_INPUTS : INPUTS);
                        }});
    }
    return jobs;
}

} // namespace vuzido::soak
