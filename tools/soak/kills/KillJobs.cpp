// A process saves without rest, each save one step further than the last, and is killed at a random moment. What it
// leaves must be exactly the last save that it confirmed, or the one after.

#include "game/data/Config.h"
#include "game/player/Backup.h"
#include "game/player/PlayerState.h"
#include "game/player/ProgressionDocument.h"
#include "game/player/User.h"
#include "platform/hosts/desktop/FileStorage.h"
#include "platform/hosts/native/CurlHttpClient.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Strings.h"
#include "server/LocalServer.h"
#include "server/backend/Backend.h"
#include "soak/BareGame.h"
#include "soak/Job.h"
#include "soak/Process.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fmt/core.h>
#include <unistd.h>

namespace vuzido::soak {

namespace {

using RealTime = std::chrono::steady_clock;

// A full run has ten jobs for each victim with 50 kills apiece; a quick one has a single job for
// each with ten.
constexpr int JOBS_EACH = 10, KILLS = 50, QUICK_KILLS = 10;
/// Long enough for a few saves, so that every moment of one is as likely as any other.
constexpr int LONGEST_LIFE_US = 20'000;
constexpr char MEMBER[] = "gallant";

// The save after the confirmed one also passes, because the process may die between storing it and
// reporting it. With 7 confirmed, a whole 7 or 8 is accepted, while 6, 9 or anything damaged
// throws.
void requireOldOrNew(int found, int confirmed, bool whole, std::string_view what) {
    if (!whole || (found != confirmed && found != confirmed + 1)) {
        throw std::runtime_error(fmt::format("save {} was confirmed, but {} holds {} save {}", confirmed, what,
                                             whole ? "the whole of" : "a damaged", found));
    }
}

// The game

/// Gives the player the progress of that save. Its number is the count of gems.
std::string becomeSave(int number) {
    // Everything written follows from the number alone, so writing the same number again gives the
    // text to compare with. It overwrites the current player, so whatever was loaded must be read
    // before this is called.
    PlayerState& player = PlayerState::current();
    player.progress = Progress();
    player.progress.recordWin(0, Config::worldIndex("mountain"), 0, number % 8, 3);
    player.record.gems = number;
    // Save 57 has seven entries of 3, since 57 % 50 is 7 and 57 % 9 is 3. The amount of data
    // changes from save to save.
    player.record.inventory.assign(number % 50, number % 9);
    return ProgressionDocument::write(player.progress, player.record);
}

int saveForEver(int first) {
    User::userVo().username = MEMBER;
    for (int number = first;; ++number) {
        becomeSave(number);
        User::save();
        // Printed only once User::save() has returned, so each number in the output is a
        // confirmation.
        fmt::print("{}\n", number);
    }
}

void killGame(int kills, Random& random, Tally& tally) {
    const TemporaryFolder folder;
    FileStorage disk(folder.path());
    BareHost host;
    host.disk = &disk;
    BareGame::installLevels();
    BareGame::start(host);
    User::save();
    BareGame::start(host);

    for (int kill = 0; kill < kills; ++kill) {
        Process game([] { return saveForEver(User::userVo().gems + 1); });
        // At least one save must be confirmed before the kill, or the output would hold no number
        // to parse below.
        game.firstLine();
        usleep(random.integer(0, LONGEST_LIFE_US));
        game.kill();
        ++tally["kills_of_game"];
        // The trim removes the last line break, which would otherwise leave an empty last piece.
        // Output of 12, 13 and 14 on their lines gives 14.
        const int confirmed = toInt(split(trim(game.output()), '\n').back());

        BareGame::start(host);
        const PlayerState& player = PlayerState::current();
        const int found = player.record.gems;
        // Taken before the calls of becomeSave() below, which change the very player that this
        // reads.
        const std::string loaded = ProgressionDocument::write(player.progress, player.record);
        // A missing copy becomes an empty string. Every text ends with an empty one, so the
        // comparisons below rule that out first and a missing copy counts as damaged.
        const std::string copy = Backup::recorver(MEMBER).value_or("");
        const bool copyIsNew = !copy.empty() && becomeSave(confirmed + 1).ends_with(copy);
        // The copy carries no number that is read here, so the confirmed one stands in for it and
        // only the wholeness decides.
        requireOldOrNew(confirmed, confirmed, copyIsNew || (!copy.empty() && becomeSave(confirmed).ends_with(copy)),
                        "the safety copy");
        // This also puts the player back to the save that was found, after the checks of the copy
        // moved it to others.
        requireOldOrNew(found, confirmed, loaded == becomeSave(found), "the store");
    }
}

// The server

/// A member who pays one point with every save, so that half a save would show.
class Saver final {
public:
    static constexpr int POINTS = 1'000'000;

    explicit Saver(const server::Options& options) : _gameId(options.gameId) {}

    void connectTo(const std::string& port) { _address = "http://127.0.0.1:" + port + "/api/"; }

    /// Nothing when the answer has not come by the deadline; the request is then still under way.
    std::optional<Json> ask(Form query, std::optional<Form> body = {},
                            RealTime::time_point deadline = RealTime::time_point::max()) {
        query.set("GameID", _gameId);
        // An answer left from the request before would end the wait below at once.
        _response.reset();
        const HttpRequest request{
            .url = Url::withQuery(_address, query), .form = std::move(body), .headers = {{CLIENT_HEADER, "soak"}}};
        // The callback holds this object's address, so a Saver must stay in place while a request
        // is under way.
        _transfer = _http.send(request, [this](const HttpResponse& response) { _response = response; });
        // Answers arrive only through poll(). With the default deadline the wait has no limit.
        while (!_response && RealTime::now() < deadline) {
            _http.poll(1);
        }
        if (!_response) {
            return std::nullopt;
        }
        auto answer = Json::parse(_response->body);
        if (!answer || answer->has("error")) {
            throw std::runtime_error(fmt::format("the server failed: {} {}", _response->problem(), _response->body));
        }
        return answer;
    }

    // Pads the number with zeros to a length that differs between neighbours: save 8 has 2000 + 1
    // * 9000 = 11000 characters, ending in 8. Zero stands for the member who has not saved yet.
    static std::string document(int number) {
        return number == 0 ? "" : fmt::format("{:0>{}}", number, 2000 + number % 7 * 9000);
    }

private:
    std::string _gameId;
    std::string _address;
    CurlHttpClient _http{""};
    std::unique_ptr<HttpTransfer> _transfer;
    std::optional<HttpResponse> _response;
};

int serveForEver(const server::Options& options) {
    const server::LocalServer server(options);
    // The port is printed when the server has been constructed; the parent reads it as the first
    // line and connects there.
    fmt::print("{}\n", server.port());
    return pause();
}

void killServer(int kills, Random& random, Tally& tally) {
    const TemporaryFolder folder;
    server::Options options;
    options.dataFolder = folder / "data";
    std::string password;
    {
        // The block closes this backend before a server process opens the same folder.
        server::Backend founding(options);
        founding.grantPoints(MEMBER, Saver::POINTS);
        password = founding.founderPassword();
    }

    Saver saver(options);
    std::string sid;
    int confirmed = 0, pointsAtFirst = 0;
    // Runs one time more than there are kills: the last server is started only to check what the
    // kill before it left.
    for (int kill = 0;; ++kill) {
        Process server([&] { return serveForEver(options); });
        saver.connectTo(server.firstLine());
        // One login serves the whole job, so the session has to outlast every kill as well.
        if (kill == 0) {
            sid = (*saver.ask({{"fginit2", "login"}, {"Username", MEMBER}, {"Password", password}}))["sid"].text();
        }
        const Json profile = *saver.ask({{"fginit2", "getdata"}, {"sid", sid}});
        pointsAtFirst = kill == 0 ? profile["MemberPoints"].integer() : pointsAtFirst;
        // Each save spends one point, so the points gone are the number of the save. If 1000 at
        // first have become 997, save 3 was stored, and the profile must be document 3.
        const int found = pointsAtFirst - profile["MemberPoints"].integer();
        requireOldOrNew(found, confirmed, profile["MembersProfile"].text() == Saver::document(found), "the database");
        if (kill == kills) {
            return;
        }

        const auto end = RealTime::now() + std::chrono::microseconds(random.integer(0, 2 * LONGEST_LIFE_US));
        // The save under way at the kill may have been stored without an answer, so counting goes
        // on from what was found.
        confirmed = found;
        // Ends when an answer misses the deadline. That save stays unconfirmed, and the server is
        // killed while it may still be at work on it.
        while (saver.ask({{"fginit2", "savedata"}, {"sid", sid}},
                         Form{{"MembersProfile", Saver::document(confirmed + 1)}, {"SpentPoints", "1"}}, end)) {
            ++confirmed;
        }
        server.kill();
        ++tally["kills_of_server"];
    }
}

} // namespace

std::vector<Job> killJobs(const Plan& plan) {
    std::vector<Job> jobs;
    for (int turn = 0; turn < (plan.quick ? 1 : JOBS_EACH); ++turn) {
        for (const auto& victim : {std::pair{"game", &killGame}, {"server", &killServer}}) {
            // The job copies what it needs, because it runs after these loops have ended. Its
            // Random comes from its own seed, so it can be replayed without the others.
            jobs.push_back({fmt::format("kills/{}/{}", victim.first, turn), [=](std::uint64_t seed, Tally& tally) {
                                Random random(seed);
                                victim.second(plan.quick ? QUICK_KILLS : KILLS, random, tally);
                            }});
        }
    }
    return jobs;
}

} // namespace vuzido::soak
