/*
 * Turns each request into its response, from the caller check to the script, page or file that
 * answers it. Both forms of `handle` end in `answer`, which turns failures into responses around
 * `route`; only a request that hashes a password goes through the hashing queue first. The
 * constructor checks the options before the store opens, then settles the signing key and the
 * founder in one transaction, so both are ready before a request can arrive. Grants of points and
 * prizes go straight to the store's ledger, each in a transaction of its own.
 */
#include "server/backend/Backend.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "server/backend/Callers.h"
#include "server/backend/Operations.h"
#include "server/backend/Scripts.h"
#include "server/support/Fields.h"
#include "server/support/Notices.h"
#include "server/support/Refusal.h"
#include "server/support/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <future>

namespace vuzido::server {
namespace {

constexpr size_t GAME_ID_DIGITS = 32;
constexpr size_t SIGNING_KEY_LENGTH = 40;
constexpr size_t FOUNDER_PASSWORD_DIGITS = 20;

// Paths match whole, so "/api" without its last slash is no script and goes on to the static
// files. A path listed here also falls under the own-page check in `route`.
const std::map<std::string, Response (*)(const Request&, const Options&, Store&)> SCRIPTS = {
    {"/api/", runProtocol},
    {"/api/remote-tarvo.php", runReferralScript},
    {"/api/mail.php", runMailScript},
    {"/php/file_manager.php", runFileScript},
};

// Runs while `_options` is being initialised, so a bad option throws before the store opens its
// folder.
Options checked(Options options) {
    if (options.gameId.size() != GAME_ID_DIGITS ||
        options.gameId.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::invalid_argument("the game identifier must be 32 lower-case hexadecimal digits");
    }
    // An empty key passes, because `loadSigningKey` reads or makes one later.
    if (!options.signingKey.empty() && options.signingKey.size() != SIGNING_KEY_LENGTH) {
        throw std::invalid_argument("the signing key must be 40 characters long");
    }
    if (!Url::isDomainLabel(options.founder)) {
        throw std::invalid_argument("the founder's user name may hold only lower-case letters, digits and dashes");
    }
    // The lower-casing serves this check alone. The option keeps its spelling, so code that
    // compares it with a Host must lower it again.
    const auto labels = split(toLower(options.hostName), '.');
    if (!options.hostName.empty() && !std::all_of(labels.begin(), labels.end(), Url::isDomainLabel)) {
        throw std::invalid_argument("the host name may hold only letters, digits, dashes and dots");
    }
    return options;
}

/// What a share link shows: it notes the visit from the page itself, and goes on to the game. A picture, a script or
/// a frame that loads the link runs no page (frames are refused above), so only a visitor who opens it is counted.
std::string shareLinkPage(const std::string& game) {
    // fmt turns the doubled braces into single ones and puts `game` in both places of {0}. Nothing
    // is escaped there, so `game` must hold no quotes or markup; `gamesDomain` builds it from the
    // configured name and a parsed port number. `finally` moves the visitor on even when noting
    // the visit fails.
    return fmt::format(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Vuzido Gallant</title>
<script>
  const visit = {{ method: "POST", headers: {{ "X-Vuzido-Client": "site" }} }};
  fetch(location.href, visit).finally(() => location.replace("{0}"));
</script>
<noscript><a href="{0}">On to the game</a></noscript>
</html>
)",
                       game);
}

} // namespace

// Members are initialised in the order of their declaration, so `_options` has to stay declared
// before `_store` and `_hashing`, which read it.
Backend::Backend(Options options)
    : _options(checked(std::move(options))), _store(_options.dataFolder, !_options.throwaway),
      _hashing(_options.hashingThreads, _options.hashesWaiting) {
    _store.transaction([this] {
        loadSigningKey();
        if (!_store.members.founder()) {
            foundNetwork();
        }
        // Taken from the store and not from the option, so a network founded as "anna" keeps that
        // founder when a later start names another.
        _founder = _store.members.founder()->username;
    });
}

// Looks for the key in the option, then in the file, and makes one only when both are blank. `key`
// refers to the option itself, so the result lands where the rest of the server reads it. A key
// given as an option is not written to the file.
void Backend::loadSigningKey() {
    std::string& key = _options.signingKey;
    const std::string file = _options.dataFolder + "/signing.key";
    if (key.empty()) {
        key = trim(readFile(file).value_or(""));
    }
    if (key.empty()) {
        key = crypto::randomHex(SIGNING_KEY_LENGTH);
        replaceFile(file, key + '\n');
    }
}

// Runs inside the constructor's transaction. The readable password stays in memory for
// `founderPassword`, and the store gets only its hash. The option "anna" gives the user name
// "anna", the first name "Anna" and the address "anna@localhost".
void Backend::foundNetwork() {
    _founderPassword = crypto::randomHex(FOUNDER_PASSWORD_DIGITS);
    Member founder = _store.members.add();
    founder.username = founder.firstName = _options.founder;
    founder.firstName.front() = static_cast<char>(std::toupper(founder.firstName.front()));
    founder.email = founder.username + "@localhost";
    founder.passwordHash = crypto::hashPassword(_founderPassword, passwordCost(_options));
    _store.members.update(founder);
}

// Must agree with what `logIn` and `registerMember` do: an operation that hashes but is not named
// here would hash on the calling thread.
bool Backend::hashesPassword(const Request& request) {
    return request.path() == "/api/" && server::hashesPassword(Url::query(request.target));
}

Response Backend::handle(const Request& request) {
    if (!hashesPassword(request)) {
        return answer(request);
    }
    std::promise<Response> response;
    // The lambda refers to a promise on this stack, which is why the method stays here until the
    // reply has come.
    handle(request, [&response](Response answer) { response.set_value(std::move(answer)); });
    return response.get_future().get();
}

void Backend::handle(Request request, Reply reply) {
    if (!hashesPassword(request)) {
        reply(answer(request));
        return;
    }
    // The request moves into the job, but `reply` is copied, since it is still needed below when
    // the queue turns the job down.
    const auto job = [this, request = std::move(request), reply] { reply(answer(request)); };
    if (!_hashing.offer(job, _options.hashingPatience)) {
        reply(Response::json(nlohmann::json{{"error", "Many players are\nlogging in.\nPlease try again."}}.dump()));
    }
}

// Sends a refusal's own words to the client, but answers other failures with a fixed sentence and
// keeps their detail for the notices.
Response Backend::answer(const Request& request) {
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return Response::text(Status::BadRequest, refusal.what());
    } catch (const std::exception& failure) {
        // The request stays out of the log: its query may hold a password or a session id.
        Notices::server().note(Notice::Failed, fmt::format("a request failed: {}", failure.what()));
        return Response::text(Status::InternalError, "The server could not do that");
    }
}

Response Backend::route(const Request& request) {
    const std::string path = request.path();
    const auto script = SCRIPTS.find(path);
    // Pages and share links may be opened from anywhere, but only this server's own pages may use the scripts.
    if (!isOwnRequest(request, _options) || (script != SCRIPTS.end() && !comesFromOwnPage(request))) {
        return Response::text(Status::Forbidden, "This server answers its own pages only");
    }
    // A preflight from its own pages is answered, and grants nothing: no page elsewhere may send what needs one.
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        Response refusal = request.method == "OPTIONS"
                               ? Response{.status = Status::NoContent}
                               : Response::text(Status::MethodNotAllowed, "Only GET and POST are answered");
        refusal.headers["Allow"] = "GET, HEAD, POST, OPTIONS";
        return refusal;
    }
    // Scripts and settings come before share links, so they also answer under a member's host
    // name. There, only "/" opens the share link, and other paths get the static files.
    if (script != SCRIPTS.end()) {
        return script->second(request, _options, _store);
    }
    if (path == "/settings.json") {
        return pageSettings(request);
    }
    if (const auto owner = shareLinkOwner(request, _options); owner && path == "/") {
        return followShareLink(request, *owner);
    }
    return _files.serve(request);
}

// For "anna.localhost:8080" with no host name configured, the server and icon stay under that
// host, while both domains become "localhost:8080".
Form Backend::clientSettings(const std::string& host) const {
    const std::string site = "http://" + host + '/';
    return {{"server", site + "api/"},
            {"game-id", _options.gameId},
            {"signing-key", _options.signingKey},
            {"games-domain", gamesDomain(host, _options)},
            {"network-domain", gamesDomain(host, _options)},
            {"game-icon", site + "site/icon.png"},
            {"test-page", site}};
}

Response Backend::pageSettings(const Request& request) const {
    // The host goes into the JSON below, and `dump` throws on broken UTF-8. Refusing it here makes
    // that a bad request and not a server error.
    if (!isCleanUtf8(request.host)) {
        throw Refusal("Bad host");
    }
    const Form all = clientSettings(request.host);
    std::map<std::string, std::string> settings(all.begin(), all.end());
    // `payClaim` checks claims with this key, so it must be gone before the settings reach a page.
    settings.erase("signing-key");
    settings["founder"] = _founder;
    return Response::json(nlohmann::json(settings).dump());
}

Response Backend::followShareLink(const Request& request, const std::string& owner) {
    if (request.method != "POST") {
        return {.contentType = "text/html; charset=utf-8",
                .body = shareLinkPage("http://" + gamesDomain(request.host, _options) + '/'),
                .headers = {{"Cache-Control", "no-store"}}};
    }
    // `route` asks this of the scripts only, so the POST that records a visit has to ask it here.
    if (!comesFromOwnPage(request)) {
        return Response::text(Status::Forbidden, "This server answers its own pages only");
    }
    _store.transaction([&] {
        // An owner that nobody is called records nothing, and the visitor gets the same answer.
        if (const auto member = _store.members.byName(owner)) {
            _store.referrals.recordVisit(request.peer, member->id);
        }
    });
    return Response::text(Status::Ok, "Welcome");
}

void Backend::grantPoints(const std::string& member, std::int64_t points) {
    _store.transaction([&] { _store.ledger.addPoints(findMember(member), points); });
}

void Backend::grantPrize(const std::string& member, const Prize& prize) {
    // `listPrizes` later puts these texts into a JSON answer, so broken UTF-8 is stopped before it
    // is stored.
    if (!isCleanUtf8(prize.prize) || !isCleanUtf8(prize.image)) {
        throw Refusal("a prize's texts must be UTF-8");
    }
    Prize checked = prize;
    checked.from = Fields::checkedName(prize.from, "the friend's name");
    _store.transaction([&] { _store.ledger.addPrize(findMember(member), checked); });
}

// Both callers run this inside their transaction, so an unknown name throws before the ledger is
// touched.
Id Backend::findMember(const std::string& name) {
    if (const auto member = _store.members.byName(name)) {
        return member->id;
    }
    throw Refusal("no member is called " + name);
}

} // namespace vuzido::server
