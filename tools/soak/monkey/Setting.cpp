/*
 * Draws the circumstances of one game from a turn number and a random source, then applies them to
 * a driver before play. Applying keeps a fixed order: account, saved progress, page address, and
 * the spoiled network last. The network callbacks go on drawing from the random source for as long
 * as the game sends requests.
 */
#include "soak/monkey/Setting.h"

#include "driver/MapSteps.h"
#include "game/player/User.h"
#include "soak/requests/Faults.h"
#include "support/LocalBackend.h"

#include <fmt/core.h>

namespace vuzido::soak {

namespace {

constexpr double FAULT_RATE = 0.03;
constexpr double LONGEST_LATENCY_MS = 1500;

struct DeviceKind {
    const char* name;
    DeviceFacts facts;
    bool phone = false;
};

/// Stars on the first levels of some worlds, for each character, and something to spend.
void saveHeadStart(GameDriver& game, Random& random) {
    // Without a chooser or latency the network is sound, so no fault can spoil the progress being
    // saved.
    injectFaults(game.host().http());
    game.launch();
    game.step(2);
    for (int character = 0; character < std::ssize(Config::CHARACTERS); ++character) {
        User::setCurrentCharacter(character);
        for (const WorldVO& world : Config::WORLDS) {
            // Mountain skips the chance draw. Even a world that is picked may get 0 wins.
            int wins = world.name == "mountain" || random.chance(0.15) ? random.integer(0, 24) : 0;
            for (int scene = 0; scene < std::ssize(world.scenes); ++scene) {
                // The count runs on across scenes: with 5 wins and 3 levels a scene, the first
                // scene takes 3 and the second 2. Once used up it goes below zero, which still
                // stops the later scenes.
                for (int level = 0; level < std::ssize(world.scenes[scene].levels) && wins-- > 0; ++level) {
                    MapSteps::win(world.name, scene, level, random.integer(1, 4));
                }
            }
        }
    }
    User::resetTutorial();
    User::tutorialZoneDone(random.chance(), false);
    User::userVo().gems = random.integer(0, 400);
    User::save();
    game.step(2);
}

void spoilNetwork(const Setting& setting, GameDriver& game, Random& random) {
    static const Fault NEWER_VERSION{"newer-version", Fault::Refused, [](const auto&) {
                                         return ScriptedHttp::Reply{{200, R"({"version":"9.9.9"})"}};
                                     }};
    // Holds `random` by reference but copies the flag, since it runs at each request after this
    // function has returned. The version reply is tried first, so it can turn up on a faultless
    // network too.
    const auto choose = [&random, faulty = setting.faultyNetwork](const HttpRequest& request) -> const Fault* {
        if (nameOf(request) == "getversion" && random.chance(0.02)) {
            return &NEWER_VERSION;
        }
        // Files are many, and each one that fails ends the game.
        const double rate = Url::isWeb(request.url) ? FAULT_RATE : FAULT_RATE / 10;
        return faulty && random.chance(rate) ? &random.pick(allFaults()) : nullptr;
    };
    injectFaults(game.host().http(), choose,
                 [&random, slow = setting.slowNetwork] { return slow ? random.between(0, LONGEST_LATENCY_MS) : 0; });
}

} // namespace

// 5 and 3 share no factor, so 15 turns in a row meet each pairing once: turn 7 gives 7 % 5 = 2,
// the iPhone, and 7 % 3 = 1, a member. A negative turn would index before the arrays.
Setting Setting::draw(int turn, Random& random) {
    const DeviceKind devices[] = {{"desktop", HeadlessHost::desktop()},
                                  {"web", HeadlessHost::webPage()},
                                  {"iphone", HeadlessHost::iPhone(), true},
                                  {"ipad", HeadlessHost::iPad(), true},
                                  {"android", HeadlessHost::android(), true}};
    constexpr Player PLAYERS[] = {Player::Guest, Player::Member, Player::Device};
    const DeviceKind& device = devices[turn % std::ssize(devices)];
    const Player player = PLAYERS[turn % std::ssize(PLAYERS)];
    const bool web = !device.facts.installed;
    return {.deviceName = device.name,
            .options = {.device = device.facts,
                        .player = player,
                        .dev = random.chance(0.15) || (web && player == Player::Guest),
                        .nativeSharing = device.phone,
                        .seed = static_cast<std::uint64_t>(random.integer(0, 1'000'000))},
            .veteran = random.chance(0.7),
            .slowNetwork = random.chance(),
            .faultyNetwork = random.chance(0.3),
            .cutScenes = random.chance(0.1),
            .quickPlay = web && random.chance(0.1)};
}

void Setting::apply(GameDriver& game, Random& random) const {
    if (options.player != Player::Member) {
        game.backend().addMember(GameDriver::EMAIL, GameDriver::PASSWORD);
    }
    if (veteran) {
        saveHeadStart(game, random);
    }
    if (RecordingPage* page = game.host().page()) {
        game.host().setParameter("h", random.chance(0.3) ? "640" : "900");
        if (quickPlay) {
            page->location += fmt::format("?editor=true&world={}&scene={}&level={}", random.integer(-1, 15),
                                          random.integer(0, 2), random.integer(0, 8));
        }
    }
    // Has to follow the head start, whose own network it replaces.
    spoilNetwork(*this, game, random);
}

} // namespace vuzido::soak
