/// Plays every level, to prove that it can be won, to measure how hard it is, and to set its star thresholds.

#include "Course.h"
#include "Tally.h"
#include "Thresholds.h"
#include "Workers.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

namespace vuzido::autoplay {

namespace {

// The names double as the values that --player accepts, so a lookup by a checked option finds its
// player.
const std::map<std::string, Skill> PLAYERS{
    {"expert", Skill::expert()}, {"human", Skill::human()}, {"random", Skill::random()}};

/// Even the expert can be dealt a hopeless queue.
constexpr int EXPERT_TRIES = 3;
constexpr int GAMES_FOR_STARS = 24;

struct Request {
    std::string levelsFile = VUZIDO_LEVELS_FILE;
    std::string player = "expert";
    std::string only;
    /// 0 for the proof: one win is enough, and every level needs one.
    int games = 0;
    int seed = 1;
    // hardware_concurrency may answer 0 when it cannot tell.
    std::size_t workers = std::max(std::thread::hardware_concurrency(), 1u);
    bool writeStars = false;
};

// The constructor reads and filters the course; playAll plays it in child processes, reports each
// level and may write the document back. The entries of _course point into _document, so a copied
// Run would still point into the first one.
class Run final {
public:
    explicit Run(Request request) : _request(std::move(request)), _text(readFile(_request.levelsFile).value_or("")) {
        const std::optional<LevelsDocument> document = LevelsDocument::read(_text);
        if (!document) {
            throw std::runtime_error(fmt::format("\"{}\" is no levels document", _request.levelsFile));
        }
        _document = *document;
        _course = courseOf(_document);
        std::erase_if(_course, [this](const CourseLevel& level) { return !contains(level.name, _request.only); });
        if (_course.empty()) {
            throw std::runtime_error(fmt::format("no level's name holds \"{}\"", _request.only));
        }
    }

    /// Whether all went well.
    bool playAll() {
        // playGames runs in a child, where a change to this object would be lost, so it is const
        // and hands back its games. report runs in this process, in course order, and does the
        // counting.
        runInWorkers(
            _course.size(), _request.workers, [this](std::size_t index) { return playGames(index); },
            [this](std::size_t index, const Games& games) { report(_course[index], games); });

        fmt::print("\n");
        for (const auto& [world, tally] : _worlds) {
            fmt::print("{:26}{}\n", world, tally.line());
        }
        // Written once, after the last report. A level with too few wins keeps the thresholds it
        // had.
        if (_request.writeStars) {
            replaceFile(_request.levelsFile, _document.write() + '\n');
        }
        fmt::print("\n{} levels, {} won\n", _course.size(), _levelsWon);
        // With --games a lost level is a measurement and no failure; in the proof each level must
        // be won.
        return !_faulty && (_request.games > 0 || _levelsWon == _course.size());
    }

private:
    Games playGames(std::size_t index) const {
        const bool isProof = _request.games == 0;
        const CourseLevel& level = _course[index];
        Games games;
        for (int game = 0; game < (isProof ? EXPERT_TRIES : _request.games); ++game) {
            // The seed grows with the level and the game: from --seed 1, the second game of the
            // level with id 2 gets 4, so a further try has another deal. The game gets the text as
            // it was read, untouched by new thresholds.
            games.push_back(play(level, _text, PLAYERS.at(_request.player), _request.seed + level.choice.level + game));
            if (isProof && games.back().won()) {
                break;
            }
        }
        return games;
    }

    void report(const CourseLevel& level, const Games& games) {
        // Comes first, so that the stars counted below already follow the new thresholds.
        const bool unrated = _request.writeStars && !rate(*level.record, games);
        // In course order a world's levels stand together, so a change of name starts a new sum.
        if (_worlds.empty() || _worlds.back().first != level.world) {
            _worlds.emplace_back(level.world, Tally{});
        }
        Tally tally;
        for (const PlayedLevel& game : games) {
            tally.add(game, level.record->toLevelVO());
            _worlds.back().second.add(game, level.record->toLevelVO());
        }
        _levelsWon += tally.won() > 0 ? 1 : 0;
        // A player who does not look can go on for ever on a sound board.
        const bool deadEnd = tally.stuck() > 0 && !PLAYERS.at(_request.player).blind;
        // No games at all means that the worker threw or crashed.
        _faulty = _faulty || games.empty() || deadEnd || unrated;

        fmt::print("{:14}{:12}{}{}\n", level.name, level.record->type, games.empty() ? "FAILED" : tally.line(),
                   unrated ? "  TOO FEW WINS to set its stars" : "");
        std::fflush(stdout);
    }

    // Takes the scores of the wins alone, and leaves the level as it is when they are too few.
    static bool rate(LevelRecord& level, const Games& games) {
        std::vector<int> scores;
        for (const PlayedLevel& game : games) {
            if (game.won()) {
                scores.push_back(game.score);
            }
        }
        if (scores.size() < FEWEST_SCORES) {
            return false;
        }
        setThresholds(level, scores);
        return true;
    }

    Request _request;
    std::string _text;
    LevelsDocument _document;
    std::vector<CourseLevel> _course;
    std::vector<std::pair<std::string, Tally>> _worlds;
    std::size_t _levelsWon = 0;
    bool _faulty = false;
};

void describe(CLI::App& app, Request& request) {
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("autoplay: {}\n", error.what()); });
    app.footer("A line gives the games won and, of those, the mean shots, game seconds and score, and how many earned\n"
               "0/1/2/3 stars. Without --games the expert has three tries at each level, and must win them all.");
    auto* player = app.add_option("--player", request.player,
                                  "expert: exact, a shot a second; human: slower and fallible; random: aims anywhere")
                       ->check(CLI::IsMember(PLAYERS));
    // The range starts at 1, so 0 can only be the default, which asks for the proof.
    app.add_option("--games", request.games, "Play each level this often, for the win rates")
        ->check(CLI::Range(1, 10'000));
    // Excludes --player because withDefaults sets the human player itself.
    app.add_flag("--write-stars", request.writeStars,
                 fmt::format("Set the levels' star thresholds from the human player's games ({} each, or --games)",
                             GAMES_FOR_STARS))
        ->excludes(player);
    app.add_option("--only", request.only, "Only the levels whose name holds this text, such as \"pirate 2-\"");
    app.add_option("--levels", request.levelsFile, "The levels document, in place of assets/xml/levels.xml")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", request.seed, "The same seed gives the same games")->check(CLI::Range(0, 1'000'000));
    app.add_option("--workers", request.workers, "Levels played at once; one a core unless given")
        ->check(CLI::Range(1, 256));
}

// Settles what the options left open: --write-stars alone gives the human 24 games, another player
// without --games gets 1, and the expert keeps 0, the proof. A number given with --games stands.
Request withDefaults(Request request) {
    if (request.writeStars) {
        request.player = "human";
    }
    if (request.games == 0 && request.player != "expert") {
        request.games = request.writeStars ? GAMES_FOR_STARS : 1;
    }
    return request;
}

} // namespace

} // namespace vuzido::autoplay

int main(int argc, char** argv) {
    using namespace vuzido::autoplay;
    Request request;
    CLI::App app("Plays every level of the real game by touches, at power level 1 and buying nothing.", "autoplay");
    describe(app, request);
    // Returns from main itself on a wrong option or --help, with the parser's exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        // A run that did not go well ends with 1, just as an exception does, so a script can tell
        // from the exit code.
        return Run(withDefaults(request)).playAll() ? 0 : 1;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "autoplay: {}\n", problem.what());
        return 1;
    }
}
