/*
 * Holds the table of faults and installs the interceptor that lets them strike. For each request
 * the interceptor asks a chooser for a fault; without one it serves the sound answer. A fault's
 * reply maker gets that answer as a function to call, and the server acts only if it does. Some
 * faults also send requests of their own to the server, before or after the reply is made.
 * Installing again replaces the earlier interceptor.
 */
#include "soak/requests/Faults.h"

#include "game/data/ServerCopy.h"
#include "game/player/ProgressionDocument.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Strings.h"

#include <limits>

namespace vuzido::soak {

namespace {

using Reply = ScriptedHttp::Reply;
using Serve = const std::function<HttpResponse()>&;

/// Longer than any request waits.
constexpr double LATE_MS = 600'000;
// An endless delay: the reply never arrives, and only the request's own timeout can end the wait.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// Ignores the function it is given, so the server never sees the request. The response is captured
// by value because the table passes temporaries.
auto instead(const HttpResponse& response, double delayMs = 0) {
    return [=](Serve) { return Reply{response, delayMs}; };
}

// The server acts at once and only its answer is held back, so a request that the game has given
// up may still have taken effect.
auto after(double delayMs) {
    return [=](Serve serve) { return Reply{serve(), delayMs}; };
}

// Serves first and drops the result: the server has done the work, but the game sees a failed
// connection.
Reply loseAnswer(Serve serve) {
    serve();
    return {HttpResponse::failure("the connection was reset")};
}

// Rounds down, so 101 bytes become 50, and an empty body stays empty.
Reply cutShort(Serve serve) {
    HttpResponse response = serve();
    response.body.resize(response.body.size() / 2);
    return {response};
}

/// The same shape, with values of the wrong kind. What names the member and holds the progress stays: a server that
/// makes those up cannot be told from one that knows better.
Json scramble(const Json& value, std::size_t& turn) {
    if (value.isArray()) {
        std::vector<Json> items = value.items();
        for (Json& item : items) {
            item = scramble(item, turn);
        }
        // Makes the length wrong as well; an empty array comes back with one entry.
        items.emplace_back("stray");
        return Json::array(items);
    }
    if (value.isObject()) {
        Json scrambled = value;
        for (const auto& [key, member] : value.members()) {
            if (key != "sid" && key != "Username" && key != "MembersProfile" && key != "type") {
                scrambled.set(key, scramble(member, turn));
            }
        }
        return scrambled;
    }
    // `turn` runs on through the whole answer, so neighbouring values differ: the first becomes
    // the text with markup, the second an array, and the eighth starts over. As it begins at 0 for
    // each answer, equal answers are scrambled alike.
    const Json odd[] = {"<b>{0}%s&", Json::array({1, 2}), std::string(3000, 'W'), Json::object(), true, -1e308, 1e308};
    return odd[turn++ % std::size(odd)];
}

Reply scrambleAnswer(Serve serve) {
    HttpResponse response = serve();
    std::size_t turn = 0;
    // A body that is no JSON goes through unchanged.
    if (const auto answer = Json::parse(response.body)) {
        response.body = scramble(*answer, turn).dump();
    }
    return {response};
}

/// Nothing is rendered here, so of an atlas picture only the two ends are ever looked at. Copying the megabytes between
/// them would take a good part of the run.
HttpResponse answerLightly(const ScriptedHttp& http, const HttpRequest& request) {
    constexpr std::size_t END_BYTES = 20'000;
    static std::map<std::string, HttpResponse> pictures;
    if (!request.url.starts_with("atlas/") || contains(request.url, ".xml")) {
        return http.soundAnswer(request);
    }
    const auto [entry, isNew] = pictures.try_emplace(request.url);
    if (isNew) {
        entry->second = http.soundAnswer(request);
        // Only files over 40,000 bytes are cut: 50,000 bytes keep the first and last 20,000.
        if (std::string& file = entry->second.body; file.size() > 2 * END_BYTES) {
            file = file.substr(0, END_BYTES) + file.substr(file.size() - END_BYTES);
        }
    }
    return entry->second;
}

using Send = const std::function<HttpResponse(const HttpRequest&)>&;

/// The same operation's address, with another query.
HttpRequest asking(const HttpRequest& request, const Form& query, std::optional<Form> body = {}) {
    // Without a `body` the copy carries no form, so the original's form is not sent a second time.
    HttpRequest other = request;
    other.url = Url::withQuery(Url::withoutQuery(request.url), query);
    other.form = std::move(body);
    return other;
}

/// The session that the request carries ends on the server, as it does after thirty idle days or a member's
/// twenty-first log-in elsewhere.
void endSession(const HttpRequest& request, Send send) {
    // A request without a session has none to end, and is left alone.
    const Form query = Url::query(request.url);
    if (const auto sid = query.find("sid"))
        send(asking(request, {{"fginit2", "logout"}, {"sid", *sid}, {"GameID", query.get("GameID")}}));
}

/// The member's own copy changes elsewhere, as another device or the back office changes it: a level that no errand
/// plays is won, on the condition that the copy is still the one read.
void writeElsewhere(const HttpRequest& request, Send send) {
    const Form query = Url::query(request.url);
    const auto sid = query.find("sid");
    if (!sid)
        return;
    const std::string gameId = query.get("GameID");
    const auto profile =
        Json::parse(send(asking(request, {{"fginit2", "getdata"}, {"sid", *sid}, {"GameID", gameId}})).body);
    // An answer that names no member, such as an error, holds no copy to change.
    if (!profile || !(*profile)["Username"].truthy())
        return;
    const std::string copy = (*profile)["MembersProfile"].text();
    const auto document = ServerCopy::unwrap(copy);
    if (!document)
        return;
    Progress progress;
    UserVO record;
    ProgressionDocument::read(XmlDocument(*document).root(), progress, record);
    const auto& worlds = progress.characters[0].worlds;
    // Indexes count from 0, so with 5 worlds the last is 4. At least one world is needed.
    progress.recordWin(0, static_cast<int>(worlds.size()) - 1, 0, 0, 1);
    // The fingerprint is taken of the copy as it was read, still wrapped; one of the unwrapped
    // document would not match it.
    send(asking(request, {{"fginit2", "savedata"}, {"sid", *sid}, {"GameID", gameId}},
                Form{{"MembersProfile", ServerCopy::wrap(ProgressionDocument::write(progress, record))},
                     {"ChargeForGame", "0"},
                     {"Replaces", fingerprintText(copy)}}));
}

} // namespace

// The array is static, so pointers to its faults stay valid between calls. "binary" states its
// length because the text holds a zero byte, where a plain C string would end. "session-ended"
// makes up no refusal: it ends the session first and passes on whatever the server then says.
std::span<const Fault> allFaults() {
    static const Fault FAULTS[] = {
        {"refusal", Fault::Refused, instead({200, R"({"error":"Closed for the night"})"})},
        {"status-503", Fault::Refused, instead({503, "Service Unavailable"})},
        {"bad-certificate", Fault::Refused, instead(HttpResponse::failure("not trusted", true))},
        {"unplugged", Fault::Dropped, instead(HttpResponse::failure("no route"))},
        {"silence", Fault::Delayed, instead({}, NEVER)},
        {"answer-lost", Fault::Dropped, loseAnswer},
        {"slow", Fault::Delayed, after(SLOW_MS), true},
        {"late", Fault::Delayed, after(LATE_MS)},
        {"empty", Fault::Rubbish, instead({200, ""})},
        {"portal-page", Fault::Rubbish, instead({200, "<html><body>Log in to use this network</body></html>"})},
        {"binary", Fault::Rubbish, instead({200, std::string("\xFF\xD8\0\x80\"{", 6)})},
        {"cut-short", Fault::Rubbish, cutShort},
        {"null", Fault::Rubbish, instead({200, "null"})},
        {"number", Fault::Rubbish, instead({200, "42"})},
        {"foreign-object", Fault::Rubbish, instead({200, R"({"status":"maintenance"})"})},
        {"deep-nesting", Fault::Rubbish, instead({200, std::string(100'000, '[') + std::string(100'000, ']')})},
        {"scrambled", Fault::Rubbish, scrambleAnswer, true},
        {"session-ended", Fault::Refused, [](Serve serve) { return Reply{serve()}; }, false, endSession},
        {"lost-then-session-ended", Fault::Dropped, instead(HttpResponse::failure("no route")), false, endSession},
        {"second-writer", Fault::Refused, [](Serve serve) { return Reply{serve()}; }, true, writeElsewhere},
        {"answer-lost-then-second-writer", Fault::Dropped, loseAnswer, false, writeElsewhere, true},
    };
    return FAULTS;
}

// Both functions are copied, but `http` and whatever they capture by reference must outlive the
// interceptor. `choose` runs once per request, so it may count them. What a fault sends meanwhile
// goes straight to the server, and is neither counted nor struck.
void injectFaults(ScriptedHttp& http, const std::function<const Fault*(const HttpRequest&)>& choose,
                  const std::function<double()>& latencyMs) {
    http.intercept = [&http, choose, latencyMs](const HttpRequest& request) -> std::optional<Reply> {
        const auto serve = [&] { return answerLightly(http, request); };
        if (const Fault* fault = choose ? choose(request) : nullptr) {
            const auto meanwhile = [&] {
                if (fault->meanwhile)
                    fault->meanwhile(request, [&http](const HttpRequest& other) { return http.soundAnswer(other); });
            };
            // The order decides who writes first. With "second-writer" the other writer is ahead
            // of the game's request; with "answer-lost-then-second-writer" the game's request is
            // served before the other writes.
            if (!fault->afterwards)
                meanwhile();
            Reply reply = fault->reply(serve);
            if (fault->afterwards)
                meanwhile();
            // A fault brings its own delay; `latencyMs` is not added.
            return reply;
        }
        return Reply{serve(), latencyMs ? latencyMs() : 0};
    };
}

std::string nameOf(const HttpRequest& request) {
    const std::string_view path = Url::withoutQuery(request.url);
    // The operation in the query wins over the path. Otherwise "site/prize.png" gives "prize.png",
    // and a path without a slash is kept whole, as `npos` + 1 is 0.
    return Url::query(request.url).find("fginit2").value_or(std::string(path.substr(path.rfind('/') + 1)));
}

} // namespace vuzido::soak
