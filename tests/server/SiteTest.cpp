#include "platform/runtime/Files.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vuzido::server {
namespace {

class Site : public testing::Test {
protected:
    static Request levelsSave(const std::string& data, const std::string& name = "../xml/levels.xml") {
        return {.method = "POST",
                .target = "/php/file_manager.php?alea=1",
                .body = Form{{"filename", name}, {"data", data}}.encode(),
                .host = "localhost:8080",
                .origin = "http://localhost:8080"};
    }

    Response get(const std::string& target) { return backend.handle({.target = target}); }

    LocalBackend network;
    Backend& backend = network.backend();
    const std::string levels = network.folder().write("levels.xml", "<data>old</data>");
};

TEST_F(Site, TheFileScriptReplacesTheLevelsAndKeepsThePreviousVersion) {
    EXPECT_EQ(backend.handle(levelsSave("<data>new</data>\n")).status, Status::Ok);
    EXPECT_EQ(get("/xml/levels.xml?42").body, "<data>new</data>\n");
    EXPECT_EQ(readFile(network.folder() / "data/levels.previous.xml"), "<data>old</data>");
}

TEST_F(Site, TheFileScriptRefusesEverythingElse) {
    std::vector<Request> refused(5, levelsSave("<data/>"));
    refused[0].peer = "192.168.1.20";
    refused[1].origin = "http://evil.example";
    refused[2].origin = "http://localhost:9999";
    refused[3].host = "evil.example:8080";
    refused[3].origin = "http://evil.example:8080";
    refused[4].method = "GET";
    for (const char* document : {"", "<data><level></data>", "<html/>", "words", "<data>\xFF</data>"}) {
        refused.push_back(levelsSave(document));
    }
    for (const char* name : {"../index.html", "../xml/../xml/levels.xml", levels.c_str()}) {
        refused.push_back(levelsSave("<data/>", name));
    }
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_GE(backend.handle(refused[i]).status, Status::BadRequest) << i;
    }
    EXPECT_EQ(readFile(levels), "<data>old</data>");
}

TEST_F(Site, NoPathLeavesTheSite) {
    network.folder().write("site/sounds/A Tune.mp3", "tune");
    EXPECT_EQ(get("/sounds/A%20Tune.mp3?version=8").body, "tune");
    for (const char* target : {"/../data/signing.key", "/sounds/%2E%2e%2F..%2Fdata/signing.key", "//etc/passwd",
                               "/../levels.xml", "/index.html%00", "/sounds", "/missing.png", "", "*"}) {
        EXPECT_GE(get(target).status, Status::BadRequest) << target;
    }
}

TEST_F(Site, AChangedFileIsSentAgainAndAnUnchangedOneIsNot) {
    network.folder().write("site/tool.js", "one");
    Request request{.target = "/tool.js", .acceptEncoding = "gzip, br"};
    const Response first = backend.handle(request);
    request.ifNoneMatch = first.headers.at("ETag");
    EXPECT_EQ(backend.handle(request).status, Status::NotModified);

    network.folder().write("site/tool.js", "another");
    const Response second = backend.handle(request);
    EXPECT_EQ(second.status, Status::Ok);
    EXPECT_NE(second.body, first.body);
}

TEST_F(Site, PagesGetTheirSettingsButNotTheSigningKey) {
    const Json settings = *Json::parse(backend.handle({.target = "/settings.json", .host = "127.0.0.1:90"}).body);
    EXPECT_EQ(settings["server"].text(), "http://127.0.0.1:90/api/");
    EXPECT_EQ(settings["games-domain"].text(), "localhost:90");
    EXPECT_EQ(settings["founder"].text(), "gallant");
    EXPECT_THAT(settings.dump(), testing::Not(testing::HasSubstr(network.settings().get("signing-key"))));
}

TEST_F(Site, TheMailScriptFilesTheAlert) {
    network.answer({"api/mail.php", Form{{"to", "a@b"}, {"from", "c@d"}, {"subject", "Lost"}, {"body", "ann\nhas"}}});
    const std::filesystem::directory_iterator alert(network.folder() / "data/alerts");
    EXPECT_EQ(readFile(alert->path()), "To: a@b\nFrom: c@d\nSubject: Lost\n\nann\nhas\n");
}

} // namespace
} // namespace vuzido::server
