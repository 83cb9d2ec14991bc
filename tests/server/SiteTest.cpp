/*
 * These tests hand requests straight to the backend's `handle` and check both the answer and what
 * is left on disk. The fixture starts with a known levels document, and a helper builds a save
 * that the backend accepts, so that a test can spoil one part of it at a time. Within a test the
 * steps build on one another: a save changes the fingerprint that the next one must name, and a
 * visit is recorded before it is asked for. Refusals are mostly followed by a look at the files or
 * the profile, since a refused request must also leave no trace.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Strings.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>
#include <latch>
#include <set>
#include <thread>

namespace vuzido::server {
namespace {

// GoogleTest builds a new fixture object for each test. `network` must stay declared before
// `backend` and `levels`, because both are initialised from it.
class Site : public testing::Test {
protected:
    /// By default it names the document that the fixture starts with.
    static Request levelsSave(const std::string& data, const std::string& name = "../xml/levels.xml",
                              const std::optional<std::string>& loaded = fingerprintText(OLD)) {
        Form form{{"filename", name}, {"data", data}};
        // No value leaves the field out of the form, while an empty string sends it empty. These
        // are two different requests, and both are tested.
        if (loaded) {
            form.set("loaded", *loaded);
        }
        // `host` and `origin` agree and `client` is set, as a save needs. A test that changes the
        // host has to change or clear the origin too, or the mismatch alone could cause the
        // refusal.
        return {.method = "POST",
                .target = "/php/file_manager.php?alea=1",
                .body = form.encode(),
                .host = "localhost:8080",
                .origin = "http://localhost:8080",
                .client = "editor"};
    }

    Response get(const std::string& target) { return backend.handle({.target = target}); }

    LocalBackend network;
    Backend& backend = network.backend();
    // It has no newline at its end, unlike most documents that the tests save, and the fingerprint
    // is taken over exactly these bytes.
    static constexpr std::string_view OLD = "<data>old</data>";
    const std::string levels = network.folder().write("levels.xml", std::string(OLD));
};

TEST_F(Site, TheFileScriptReplacesTheLevelsAndKeepsThePreviousVersion) {
    // The default `loaded` is the fingerprint of OLD, which is what the file holds at this point,
    // so the save goes through.
    EXPECT_EQ(backend.handle(levelsSave("<data>new</data>\n")).status, Status::Ok);
    // The query has no part in finding the file: `?42` still reads the document just saved.
    EXPECT_EQ(get("/xml/levels.xml?42").content(), "<data>new</data>\n");
    EXPECT_EQ(readFile(network.folder() / "data/levels.previous.xml"), "<data>old</data>");
}

TEST_F(Site, TheFileScriptTakesTheGamesOwnLevels) {
    // Default options name the game's own levels file, not the fixture's copy. `value()` throws if
    // it can't be read, so the test can't pass by comparing two missing files.
    const std::string project = readFile(server::Options().levelsFile).value();
    EXPECT_EQ(backend.handle(levelsSave(project)).status, Status::Ok);
    EXPECT_EQ(readFile(levels), project);
}

TEST_F(Site, TheFileScriptRefusesASaveOfADocumentThatHasChangedSinceItWasLoaded) {
    const Response first =
        backend.handle(levelsSave("<data>A</data>\n", "../xml/levels.xml", fingerprintText("<data>old</data>")));
    EXPECT_EQ(first.status, Status::Ok);
    // Loaded beside the first, saved after it.
    const Response second =
        backend.handle(levelsSave("<data>B</data>\n", "../xml/levels.xml", fingerprintText("<data>old</data>")));
    // The first save left A in the file, so the fingerprint of the old document no longer matches.
    EXPECT_EQ(second.status, Status::Conflict);
    EXPECT_EQ(second.body, "The levels have changed since they were loaded\n");
    EXPECT_EQ(readFile(levels), "<data>A</data>\n");
    // A refused save must not touch the previous version either. Had the second save moved the
    // files along, this would hold A.
    EXPECT_EQ(readFile(network.folder() / "data/levels.previous.xml"), "<data>old</data>");

    // The same document B is accepted once it names A, the content that it really replaces.
    EXPECT_EQ(
        backend.handle(levelsSave("<data>B</data>\n", "../xml/levels.xml", fingerprintText("<data>A</data>\n"))).status,
        Status::Ok);
    EXPECT_EQ(readFile(levels), "<data>B</data>\n");
}

TEST_F(Site, TheFileScriptReplacesOnlyTheDocumentThatTheSaveNames) {
    // A save that names no loaded document is a malformed request, not a conflict, whether the
    // field is absent or empty.
    for (const std::optional<std::string>& loaded : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const Response response = backend.handle(levelsSave("<data>new</data>\n", "../xml/levels.xml", loaded));
        EXPECT_EQ(response.status, Status::BadRequest);
        EXPECT_THAT(response.body, testing::HasSubstr("in the field loaded"));
    }
    EXPECT_EQ(readFile(levels), std::string(OLD));

    // A missing file is the empty document.
    std::filesystem::remove(levels);
    // With the file gone, the fingerprint of the old document is out of date, just as if another
    // save had come between.
    EXPECT_EQ(backend.handle(levelsSave("<data>A</data>\n", "../xml/levels.xml", fingerprintText(OLD))).status,
              Status::Conflict);
    EXPECT_EQ(backend.handle(levelsSave("<data>A</data>\n", "../xml/levels.xml", fingerprintText(""))).status,
              Status::Ok);
    EXPECT_EQ(readFile(levels), "<data>A</data>\n");
}

TEST_F(Site, TheFileScriptRefusesEverythingElse) {
    // Five copies of one save, each spoilt below in its own way. The fourth changes host and
    // origin together, so that they still agree and the foreign host itself is what gets it
    // refused.
    std::vector<Request> refused(5, levelsSave("<data/>"));
    refused[0].peer = "192.168.1.20";
    refused[1].origin = "http://evil.example";
    refused[2].origin = "http://localhost:9999";
    refused[3].host = "evil.example:8080";
    refused[3].origin = "http://evil.example:8080";
    refused[4].method = "GET";
    // A levels document is opened as a page too, so it may hold nothing that a page would run or apply.
    for (const char* document :
         {"", "<data><level></data>", "<html/>", "words", "<data>\xFF</data>", "<data><script>alert(1)</script></data>",
          "<data xmlns=\"http://www.w3.org/1999/xhtml\" onclick=\"alert(1)\"/>",
          "<data><x:img xmlns:x=\"http://www.w3.org/1999/xhtml\" src=\"a\"/></data>",
          "<data><level onload=\"alert(1)\"/></data>", "<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?><data/>",
          "<!DOCTYPE data [<!ENTITY a \"b\">]><data>&a;</data>"}) {
        // Name and fingerprint are those of a good save here, which leaves the document as the
        // only cause.
        refused.push_back(levelsSave(document));
    }
    // The second is a longer spelling of the accepted name, and the third is the path that the
    // fixture wrote to. The name must match as written, not merely lead to the same file.
    for (const char* name : {"../index.html", "../xml/../xml/levels.xml", levels.c_str()}) {
        refused.push_back(levelsSave("<data/>", name));
    }
    for (size_t i = 0; i < refused.size(); ++i) {
        // Any error status will do. The index tells which request failed: 0 to 4 are the spoilt
        // copies, 5 to 15 the documents and 16 to 18 the names.
        EXPECT_GE(backend.handle(refused[i]).status, Status::BadRequest) << i;
    }
    EXPECT_EQ(readFile(levels), "<data>old</data>");
}

TEST_F(Site, NoPathLeavesTheSite) {
    // The space in the name shows that `%20` is decoded before the file is looked up.
    network.folder().write("site/sounds/A Tune.mp3", "tune");
    EXPECT_EQ(get("/sounds/A%20Tune.mp3?version=8").content(), "tune");
    // Climbing is tried with plain dots, with encoded dots and slashes, and with a doubled slash.
    // The others are an encoded NUL after a file's name, a folder, a missing file and two targets
    // that are no path at all.
    for (const char* target : {"/../data/signing.key", "/sounds/%2E%2e%2F..%2Fdata/signing.key", "//etc/passwd",
                               "/../levels.xml", "/index.html%00", "/sounds", "/missing.png", "", "*"}) {
        EXPECT_GE(get(target).status, Status::BadRequest) << target;
    }
}

TEST_F(Site, AChangedFileIsSentAgainAndAnUnchangedOneIsNot) {
    network.folder().write("site/tool.js", "one");
    Request request{.target = "/tool.js", .acceptEncoding = "gzip, br"};
    const Response first = backend.handle(request);
    // `at` throws when there is no ETag, so a first answer without one fails the test here.
    request.ifNoneMatch = first.headers.at("ETag");
    EXPECT_EQ(backend.handle(request).status, Status::NotModified);

    network.folder().write("site/tool.js", "another");
    // The request still carries the ETag of the first text, so a 304 here would mean that the
    // write had gone unnoticed.
    const Response second = backend.handle(request);
    EXPECT_EQ(second.status, Status::Ok);
    EXPECT_NE(second.content(), first.content());
}

TEST_F(Site, OnlyTheKindsOfFileThatPagesLoadAreServed) {
    network.folder().write("site/embed/Resources.cpp", "const char secret[] = \"\";");
    network.folder().write("site/notes", "notes");
    network.folder().write("site/tool.js", "run()");
    // The file exists, so the 404 comes from its kind. A name without an extension is turned away
    // likewise.
    EXPECT_EQ(get("/embed/Resources.cpp").status, Status::NotFound);
    EXPECT_EQ(get("/notes").status, Status::NotFound);
    EXPECT_EQ(get("/tool.js").content(), "run()");
}

TEST_F(Site, AFileThatManyFetchAtOnceIsInMemoryOnce) {
    network.folder().write("site/picture.png", std::string(100'000, 'p'));
    network.folder().write("site/tool.js", std::string(100'000, 'j'));
    // Each request is compared only with its own repeat; the plain and the gzip form of the script
    // are not expected to share a copy.
    for (const Request& request : {Request{.target = "/picture.png"}, Request{.target = "/tool.js"},
                                   Request{.target = "/tool.js", .acceptEncoding = "gzip"}}) {
        const Response first = backend.handle(request);
        const Response second = backend.handle(request);
        // Two null pointers would be equal as well, so the comparison below means something only
        // after this check.
        ASSERT_TRUE(first.file) << request.target;
        EXPECT_EQ(first.file, second.file) << request.target;
    }

    // Those that come while the first is read wait for its copy.
    network.folder().write("site/atlas.png", std::string(4'000'000, 'a'));
    constexpr int FETCHERS = 8;
    // The latch lets no thread go until all eight have arrived, so that their requests overlap
    // while the large file is being read.
    std::latch together(FETCHERS);
    std::vector<Response> answers(FETCHERS);
    {
        // The threads are joined when this vector leaves its scope, which must happen before
        // `answers` is read. Each thread writes only its own element, and the vector of answers
        // never grows, so the references stay valid.
        std::vector<std::jthread> fetchers;
        for (Response& answer : answers) {
            fetchers.emplace_back([&] {
                together.arrive_and_wait();
                answer = backend.handle({.target = "/atlas.png"});
            });
        }
    }
    for (const Response& answer : answers) {
        EXPECT_EQ(answer.file.get(), answers.front().file.get());
    }
}

TEST_F(Site, OnlyGetAndPostAreAnswered) {
    const std::string ann = network.addMember("ann@example.org", "pw");
    // With POST this would be a complete save for a signed-in member, so the method is the only
    // thing wrong with the requests below.
    const std::string save =
        Url::withQuery("/api/", {{"fginit2", "savedata"}, {"GameID", network.settings().get("game-id")}, {"sid", ann}});
    for (const char* method : {"DELETE", "PUT", "PATCH", "TRACE", "CONNECT", "BREW"}) {
        const Response answer =
            backend.handle({.method = method, .target = save, .body = "MembersProfile=gone", .client = "test"});
        EXPECT_EQ(answer.status, Status::MethodNotAllowed) << method;
        EXPECT_EQ(answer.headers.at("Allow"), "GET, HEAD, POST, OPTIONS") << method;
    }
    EXPECT_EQ(network.profile(ann)["MembersProfile"].text(), "");
    // The methods depend on the target: a page takes no POST, so its list is shorter than that of
    // the API.
    EXPECT_EQ(backend.handle({.method = "POST", .target = "/index.html"}).headers.at("Allow"), "GET, HEAD");
    // A preflight is answered, but grants nothing.
    const Response preflight = backend.handle({.method = "OPTIONS", .target = save, .client = "test"});
    EXPECT_EQ(preflight.status, Status::NoContent);
    // Without this header a browser doesn't let a page of another origin go on to the real
    // request.
    EXPECT_FALSE(preflight.headers.contains("Access-Control-Allow-Origin"));
}

TEST_F(Site, PagesGetTheirSettingsButNotTheSigningKey) {
    const Json settings = *Json::parse(backend.handle({.target = "/settings.json", .host = "127.0.0.1:90"}).body);
    EXPECT_EQ(settings["server"].text(), "http://127.0.0.1:90/api/");
    EXPECT_EQ(settings["games-domain"].text(), "localhost:90");
    EXPECT_EQ(settings["founder"].text(), "gallant");
    // The whole text is searched, so the key may not turn up under any field.
    EXPECT_THAT(settings.dump(), testing::Not(testing::HasSubstr(network.settings().get("signing-key"))));
}

TEST_F(Site, TheMailScriptFilesTheAlertAndKeepsTheNewestHundred) {
    const auto post = [&](const std::string& body) {
        const Form alert{{"to", "a@b"}, {"from", "c@d"}, {"subject", "Lost"}, {"body", body}};
        network.answer({.url = "api/mail.php", .form = alert, .headers = {{CLIENT_HEADER, "game"}}});
    };
    post("ann\nhas");
    // A new directory iterator already stands at its first entry, which is the one alert filed so
    // far.
    const std::filesystem::directory_iterator alert(network.folder() / "data/alerts");
    EXPECT_EQ(readFile(alert->path()), "To: a@b\nFrom: c@d\nSubject: Lost\n\nann\nhas\n");

    // With the first alert this makes 400, one a day, of which 300 to 399 are the newest hundred.
    for (int i = 1; i < 400; ++i) {
        network.passDays(1);
        post(std::to_string(i));
    }
    std::set<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(network.folder() / "data/alerts")) {
        const std::string text = readFile(file.path()).value();
        // The body follows the last blank line, so the headers are cut off and "300\n" is left.
        kept.insert(text.substr(text.rfind("\n\n") + 2));
    }
    EXPECT_EQ(kept.size(), 100);
    // The set sorts as text, which for numbers of three digits is also their numeric order, so its
    // first entry is the oldest alert kept.
    EXPECT_EQ(*kept.begin(), "300\n");
}

TEST_F(Site, WhatAPageElsewhereSendsIsRefusedAndChangesNothing) {
    const std::string ann = network.addMember("ann@example.org", "secret");
    const std::string game = "&GameID=" + network.settings().get("game-id");
    const std::string device = "&RegType=quick-reg&RefID=gallant&Firstname=Eve&DeviceID=" + std::string(32, 'd');
    // The order matters: the mail and the file save, at 6 and 7, are picked out by index further
    // down.
    std::vector<Request> asked = {
        {.target = "/api/?fginit2=register" + device + game},
        {.method = "POST", .target = "/api/?fginit2=savedata&sid=" + ann + game, .body = "MembersProfile=forged"},
        {.target = "/api/?fginit2=logout&sid=" + ann + game},
        {.target = "/api/?fginit2=login&Username=ann&Password=secret" + game},
        {.target = "/api/?fginit2=getversion" + game},
        {.target = "/api/remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip"},
        {.method = "POST", .target = "/api/mail.php", .body = "subject=Lost&body=all"},
        levelsSave("<data>new</data>"),
    };
    // Each is refused for one reason only: all but that one are those of the game itself.
    for (Request& request : asked) {
        request.client = "game";
    }
    std::vector<Request> refused;
    // Adds a changed copy of each of the eight requests. The loop copies, so `asked` itself stays
    // as it was for the next change.
    const auto refuse = [&](const std::function<void(Request&)>& change) {
        for (Request request : asked) {
            change(request);
            refused.push_back(request);
        }
    };
    // These include names that merely begin with an own name, one that puts it before an `@`, a
    // colon without a port, and a loopback address other than the usual one.
    for (const char* host : {"evil.example", "evil.example:8080", "localhost.evil.example",
                             "localhost:8080@evil.example", "localhost:", "127.0.0.2", ""}) {
        // The origin is cleared so that it can't disagree with the new host and be the cause
        // instead.
        refuse([&](Request& request) {
            request.host = host;
            request.origin.clear();
        });
    }
    for (const char* origin : {"http://evil.example", "http://localhost:9999", "http://ann.localhost:8080", "null"}) {
        refuse([&](Request& request) { request.origin = origin; });
    }
    // "same-site" is refused too, because a page on another port of the same host counts as that.
    for (const char* site : {"cross-site", "same-site"}) {
        refuse([&](Request& request) { request.fetchSite = site; });
    }
    // Over plain HTTP by a name, a browser says nothing of the page that sent a picture; only its header is missing.
    refuse([&](Request& request) { request.client.clear(); });
    // There are 14 changes to 8 requests, 112 in all. Dividing the index by 8 gives the change,
    // and the remainder the request: 59 is change 7, the first foreign origin, on request 3, the
    // login.
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(backend.handle(refused[i]).status, Status::Forbidden) << i;
    }

    // Only a program on this machine may write files, and only by the name of its loopback.
    for (Request request : {asked[6], asked[7]}) {
        // The first pair has a good name but comes from another machine; the second comes from
        // loopback but uses a member's name, which is enough for pages and not for writing files.
        for (const auto& [peer, host] : {std::pair{"192.168.1.20", "localhost:8080"}, {"::1", "ann.localhost:8080"}}) {
            request.peer = peer;
            request.host = host;
            request.origin.clear();
            EXPECT_EQ(backend.handle(request).status, Status::Forbidden) << request.target << ' ' << host;
        }
    }

    EXPECT_EQ(network.profile(ann)["MembersProfile"].text(), "");
    EXPECT_EQ(network.profile(network.addDevice())["MembersFirstName"].text(), "") << "the device was new";
    EXPECT_EQ(readFile(levels), "<data>old</data>");
    // The folder itself is missing, so not one of the refused mails was filed.
    EXPECT_FALSE(std::filesystem::exists(network.folder() / "data/alerts"));
}

TEST_F(Site, EveryOwnNameIsAnsweredAndPagesOpenFromAnywhere) {
    // Letter case doesn't matter, the port may be left out or differ, IPv6 needs its brackets, and
    // a name under localhost counts as the server's own.
    for (const char* host :
         {"localhost", "LOCALHOST:8080", "127.0.0.1:80", "[::1]:8080", "[::1]", "ann.localhost:8080"}) {
        const Response answer = backend.handle({.target = "/settings.json", .host = host, .origin = ""});
        EXPECT_EQ(answer.status, Status::Ok) << host;
    }
    // A page of the server's own sends no client header; its matching origin is enough. The
    // program below is the reverse case, with the header and no origin.
    const Request fromOwnPage{.target = "/api/?fginit2=getversion&GameID=" + network.settings().get("game-id"),
                              .host = "127.0.0.1:8080",
                              .origin = "http://127.0.0.1:8080",
                              .fetchSite = "same-origin"};
    EXPECT_TRUE(Json::parse(backend.handle(fromOwnPage).body)->has("version"));
    const Request fromProgram{.target = fromOwnPage.target, .client = "game"};
    EXPECT_TRUE(Json::parse(backend.handle(fromProgram).body)->has("version"));

    network.folder().write("site/index.html", "page");
    // The API refuses a cross-site request, but a page must open from a link on any other site.
    EXPECT_EQ(backend.handle({.target = "/", .fetchSite = "cross-site"}).content(), "page");
    EXPECT_EQ(backend.handle({.target = "/", .host = "ann.localhost:8080", .fetchSite = "cross-site"}).status,
              Status::Ok);
}

/// This machine's addresses but those of its loopback, as a Host header names them.
std::vector<std::string> machineAddresses() {
    std::vector<std::string> found;
    // Null to begin with, so that the loop below does nothing if the call fails.
    ifaddrs* interfaces = nullptr;
    EXPECT_EQ(getifaddrs(&interfaces), 0);
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        char text[INET6_ADDRSTRLEN] = {};
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) {
            continue;
        } else if (entry->ifa_addr->sa_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
            found.emplace_back(text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr, text, sizeof text);
            // The brackets keep the colons of the address apart from the one before the port that
            // a Host header adds.
            found.push_back(fmt::format("[{}]", text));
        }
    }
    // The entries belong to the list and end with it; `found` holds copies of the text.
    freeifaddrs(interfaces);
    return found;
}

TEST(Serving, BeyondLoopbackTheMachinesOwnAddressesAreItsNamesAndTheHostNameThatOfItsShareLinks) {
    const auto wide = [](Options& options) {
        options.address = "0.0.0.0";
        options.hostName = "Games.example";
    };
    // `near` keeps the default address and `far` listens on all, so the same Host can be put to
    // both.
    LocalBackend near;
    LocalBackend far(wide);
    const auto status = [](LocalBackend& network, const std::string& host) {
        return network.backend().handle({.target = "/settings.json", .host = host + ":8080"}).status;
    };
    const std::vector<std::string> addresses = machineAddresses();
    if (addresses.empty()) {
        // Skipping ends the whole test, including the share link checks at its end.
        GTEST_SKIP() << "this machine has no address but its loopback";
    }
    for (const std::string& address : addresses) {
        // Upper case matters for IPv6, whose hexadecimal digits may come in either case.
        EXPECT_EQ(status(far, toUpper(address)), Status::Ok) << address;
        EXPECT_EQ(status(near, address), Status::Forbidden) << address << " is not listened on";
    }
    for (const char* stranger : {"203.0.113.9", "[2001:db8::9]", "[::]", "0.0.0.0", "127.0.0.2", "evil.example"}) {
        EXPECT_EQ(status(far, stranger), Status::Forbidden) << stranger;
    }

    // Share links made by a game that this server gives its settings lead players elsewhere back here.
    const Json settings = *Json::parse(far.backend().handle({.target = "/settings.json", .host = "localhost:90"}).body);
    // The port still comes from the request, while the configured host name takes the place of
    // localhost.
    EXPECT_EQ(settings["games-domain"].text(), "Games.example:90");
    far.addMember("ann@example.org", "secret");
    // The host is in lower case and still matches, but the page sends players on to the name as it
    // is configured.
    const Response link = far.backend().handle({.target = "/", .host = "ann.games.example:90"});
    EXPECT_THAT(link.body, testing::HasSubstr("location.replace(\"http://Games.example:90/\")"));
    // This POST to ann's address records the visit. It must come before the question below, whose
    // answer then names ann as the referrer.
    far.backend().handle({.method = "POST", .target = "/", .host = "ann.games.example:90", .client = "site"});
    EXPECT_EQ(Json::parse(far.answer({.url = "api/remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip",
                                      .headers = {{CLIENT_HEADER, "game"}}})
                              .body)
                  .value()["info"]["ReferrerUsername"]
                  .text(),
              "ann");
}

} // namespace
} // namespace vuzido::server
