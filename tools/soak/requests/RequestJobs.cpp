// Every errand is run once on a sound network, to learn its requests, and then once for each request and each fault.

#include "driver/MapSteps.h"
#include "game/data/Pops.h"
#include "game/player/User.h"
#include "game/shell/Popup.h"
#include "soak/Job.h"
#include "soak/monkey/Invariants.h"
#include "soak/requests/Errands.h"
#include "soak/requests/Faults.h"
#include "soak/requests/Holdings.h"
#include "support/LocalBackend.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

constexpr const char* COUNTED_AS[] = {"requests_refused", "requests_dropped", "requests_delayed", "requests_rubbish"};
constexpr double SETTLE_MS = 3000;
/// The game goes on without these, and need not say so.
const std::set<std::string> DISPENSABLE{"getversion",  "remote-tarvo.php", "set-device-data",
                                        "esp-allowed", "logout",           "mail.php",
                                        "prize.png",   "AvatarHead.png",   "fem-avatar-1.png"};

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

/// One errand in one new game, with a fault in one of its requests or in none.
class Trial final {
public:
    Trial(const Errand& errand, std::uint64_t seed) : _errand(errand), _game(withSeed(errand.options, seed)) {
        injectFaults(_game.host().http());
        _game.launch();
        _game.pass(SETTLE_MS);
        MapSteps::win("mountain", 0, 0, 2);
        User::userVo().gems = 500;
        User::userVo().inventory = {3, 8};
        User::save();
        before = Holdings::current();
        _game.step(2);
        errand.prepare(_game);
        _game.pass(SETTLE_MS);
        // A device that has just been changed shows nothing of what the member owns.
        before = Holdings::current().stars > 0 ? Holdings::current() : before;
    }

    /// Stops at the step in which the fault strikes, unless it is one that only takes time.
    void run(const Fault* fault = nullptr, std::size_t victim = 0) {
        double waitMs = 0;
        injectFaults(_game.host().http(), [&](const HttpRequest& request) {
            requests.push_back(nameOf(request));
            const bool struck = fault && requests.size() == victim + 1;
            if (struck && fault->kind == Fault::Delayed) {
                waitMs = request.timeoutMs;
            }
            return struck ? fault : nullptr;
        });
        for (const Errand::Step& step : _errand.steps) {
            step(_game);
            _game.pass(SETTLE_MS);
            if (waitMs > 0) {
                _game.pass((fault->passable ? SLOW_MS : waitMs) + SETTLE_MS);
                waitMs = 0;
            }
            // The errand goes on past a fault that the game may rightly not notice.
            const bool goesOn = fault && fault->passable && (fault->kind == Fault::Delayed || fault->meanwhile);
            if (fault && requests.size() > victim && !goesOn) {
                break;
            }
        }
        injectFaults(_game.host().http());
        held = Holdings::current();
    }

    bool told() const { return !_game.message().empty() || _game.popup() == Pops::ERROR; }

    void requireNoWait() const {
        const std::string message = _game.message();
        require(!message.ends_with("...") || !Popup::getInstance().locked(), "it still says: " + message);
        require(!Popup::getInstance().locked() || Invariants::asksForRelaunch(message), "locked by: " + message);
        require(_game.popup() != Pops::LOADER || told(), "the loader stays");
    }

    /// The player plays on if the game lets them, and comes back later to a sound network.
    Holdings comeBack() {
        if (!Popup::getInstance().locked()) {
            User::save();
            _game.step(2);
        }
        _game.launch();
        if (_errand.options.player == Player::Member && User::userVo().guest()) {
            const Form credentials{{"Username", GameDriver::USERNAME}, {"Password", GameDriver::PASSWORD}};
            const std::string sid = _game.backend().ask("login", credentials)["sid"].text();
            User::registerLocalSID(sid);
            // A page is given its session by the hosting page.
            _game.host().setParameter("sid", sid);
            _game.launch();
        }
        for (_game.step(2); _game.popup() == Pops::PRIZE || _game.popup() == Pops::PHYSICAL_PRIZE; _game.step(2)) {
            _game.tapPicture("Awesome_Button");
            _game.pass(SETTLE_MS);
        }
        // It may ask for a log-in: a registration whose answer was lost has ended the device's session all the same.
        require(!Popup::getInstance().locked(), "the next start says: " + _game.message());
        return Holdings::current();
    }

    std::vector<std::string> requests;
    Holdings before;
    Holdings held;

private:
    static GameOptions withSeed(GameOptions options, std::uint64_t seed) {
        options.seed = seed;
        return options;
    }

    const Errand& _errand;
    GameDriver _game;
};

struct Expectation {
    std::vector<std::string> requests;
    Holdings holdings;
};

Expectation rehearse(const Errand& errand, std::uint64_t seed) {
    Trial trial(errand, seed);
    trial.run();
    require(!trial.requests.empty(), "the errand sends nothing");
    return {trial.requests, trial.comeBack()};
}

void strike(Trial& trial, const Fault& fault, std::size_t victim, const Expectation& sound) {
    trial.run(&fault, victim);
    trial.requireNoWait();
    const std::string& request = sound.requests[victim];
    // Any object passes for the answer to a save, which then stays on the device as unconfirmed.
    const bool passes = fault.passable || (request == "savedata" && fault.name == std::string_view("foreign-object"));
    // What happens elsewhere meanwhile may rightly go unsaid: another writer, or a session that the request never
    // needed.
    require(trial.told() || passes || DISPENSABLE.contains(request) || fault.meanwhile, "the player is not told");

    // A boost that was handed over has been paid for, and is no item.
    const Holdings due = passes && sound.holdings.worth < trial.before.worth ? sound.holdings : trial.before;
    const Holdings found = trial.comeBack();
    if (fault.passable) {
        require(fault.kind != Fault::Delayed || found == sound.holdings,
                fmt::format("a slow network leaves {}, a fast one {}", found.text(), sound.holdings.text()));
        require(found.stars >= trial.before.stars, "stars are lost");
        // Another writer's level joins the errand's, which the game merged with it.
        require(!fault.meanwhile || (found.worth == sound.holdings.worth && found.stars >= sound.holdings.stars),
                fmt::format("beside another writer, {} became {}", sound.holdings.text(), found.text()));
        return;
    }
    for (const Holdings& owned : {due, trial.held}) {
        require(found.stars >= owned.stars && found.worth >= owned.worth,
                fmt::format("{} became {}", owned.text(), found.text()));
    }
    require(found.worth <= std::max(trial.before.worth, sound.holdings.worth), "paid twice: " + found.text());
}

void tryFault(const Errand& errand, const Fault& fault, const Plan& plan, std::uint64_t seed, Tally& tally) {
    const Expectation sound = rehearse(errand, seed);
    std::string findings;
    for (std::size_t victim = plan.quick ? sound.requests.size() - 1 : 0; victim < sound.requests.size(); ++victim) {
        const std::string label = fmt::format("request {}, {}", victim + 1, sound.requests[victim]);
        if (plan.trace) {
            fmt::print("{}\n", label);
        }
        ++tally[COUNTED_AS[fault.kind]];
        try {
            Trial trial(errand, seed);
            strike(trial, fault, victim, sound);
        } catch (const std::runtime_error& finding) {
            findings += fmt::format("{}{}: {}", findings.empty() ? "" : "\n", label, finding.what());
        }
    }
    require(findings.empty(), findings);
}

} // namespace

std::vector<Job> requestJobs(const Plan& plan) {
    std::vector<Job> jobs;
    for (std::size_t turn = 0; const Errand& errand : allErrands()) {
        for (const Fault& fault : plan.quick ? allFaults().subspan(turn++ % allFaults().size(), 1) : allFaults()) {
            jobs.push_back(
                {fmt::format("requests/{}/{}", errand.name, fault.name),
                 [&, plan](std::uint64_t seed, Tally& tally) { tryFault(errand, fault, plan, seed, tally); }});
        }
    }
    return jobs;
}

} // namespace vuzido::soak
