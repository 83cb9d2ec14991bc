/*
 * Carries a host's requests to an in-process backend and its responses back. All traffic passes
 * through answer(): ask() wraps it for protocol operations, and the registration helpers build on
 * ask() and throw if the server refuses.
 */
#include "support/LocalBackend.h"

#include <stdexcept>

namespace vuzido {

namespace {

std::string sessionOf(const Json& answer) {
    if (answer.has("error")) {
        throw std::runtime_error("the registration was refused: " + answer["error"].text());
    }
    return answer["sid"].text();
}

} // namespace

// options() reads _folder and captures this while _backend is still being built, so _folder and
// _now must stay declared before _backend.
LocalBackend::LocalBackend(const std::function<void(server::Options&)>& adjust) : _backend(options(adjust)) {}

server::Options LocalBackend::options(const std::function<void(server::Options&)>& adjust) const {
    server::Options options;
    options.dataFolder = _folder / "data";
    options.levelsFile = _folder / "levels.xml";
    options.siteFolders.insert(options.siteFolders.begin(), _folder / "site");
    options.founder = FOUNDER;
    options.throwaway = true;
    // Reads _now at each call, so passSeconds() takes effect at once. The captured pointer ties
    // the backend to this object's address.
    options.now = [this] { return _now; };
    // Runs last, so it can override everything set above. An empty function is skipped because
    // calling it would throw.
    if (adjust) {
        adjust(options);
    }
    return options;
}

HttpResponse LocalBackend::answer(const HttpRequest& request) {
    server::Request incoming{.target = '/' + request.url, .host = HOST};
    if (Url::isWeb(request.url)) {
        const std::string address = request.url.substr(request.url.find("//") + 2);
        const size_t slash = address.find('/');
        incoming.host = address.substr(0, slash);
        incoming.target = slash == std::string::npos ? "/" : address.substr(slash);
    }
    // The presence of a form decides the method, so even an empty one makes a POST.
    if (request.form) {
        incoming.method = "POST";
        incoming.body = request.form->encode();
    }
    incoming.client = request.headers.get(CLIENT_HEADER);
    server::Response response = _backend.handle(incoming);
    return {.status = static_cast<int>(response.status), .body = std::string(response.content())};
}

Json LocalBackend::ask(const std::string& operation, Form query, std::optional<Form> body) {
    query.set("fginit2", operation);
    // A GameID given by the caller wins, which lets a test send a different one.
    if (!query.find("GameID")) {
        query.set("GameID", settings().get("game-id"));
    }
    const HttpRequest request{
        .url = Url::withQuery("api/", query), .form = std::move(body), .headers = {{CLIENT_HEADER, "test"}}};
    // An answer that does not parse throws here instead of reaching the test as an empty value.
    return Json::parse(answer(request).body).value();
}

std::string LocalBackend::addMember(const std::string& email, const std::string& password, const std::string& firstName,
                                    const std::string& lastName, const std::string& referrer) {
    // Takes two requests: the referrer's name is first exchanged for the RefID that the
    // registration sends.
    return sessionOf(ask("register", {{"RefID", ask("checkreferrer", {{"RefUsername", referrer}})["RefID"].text()},
                                      {"Email", email},
                                      {"Firstname", firstName},
                                      {"Lastname", lastName},
                                      {"Password", password}}));
}

std::string LocalBackend::addDevice(const std::string& deviceId, const std::string& referrer) {
    return sessionOf(ask("register", {{"RegType", "quick-reg"}, {"RefID", referrer}, {"DeviceID", deviceId}}));
}

void LocalBackend::visitShareLink(const std::string& username) {
    // The user name becomes a subdomain, which answer() passes on as the request's host.
    const std::string link = "http://" + username + '.' + HOST;
    answer({.url = link});
    // What the share link's page does in the visitor's browser.
    answer({.url = link, .form = Form(), .headers = {{CLIENT_HEADER, "site"}}});
}

} // namespace vuzido
