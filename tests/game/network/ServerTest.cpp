/*
 * Drives the game's server client through its singleton and checks the request addresses it builds
 * and the events it announces. Most tests use a headless host with scripted HTTP: a test sets the
 * reply, calls an operation, passes host time and reads the strings that the listeners have
 * collected. The last test puts real sockets and a LocalServer in place of the script, and there
 * the calls form a chain, with session ids and a referrer number taken from earlier answers.
 */
#include "game/network/Server.h"

#include "game/data/Settings.h"
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/native/CurlHttpClient.h"
#include "platform/logger/Log.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vuzido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Makes the request with the desktop's HTTP client, and waits for its end.
HttpResponse overSocket(const HttpRequest& request) {
    CurlHttpClient curl("");
    std::optional<HttpResponse> response;
    // The transfer is held in a variable so that it lives through the loop below; as a temporary
    // it would be destroyed before the first poll.
    const auto transfer = curl.send(request, [&response](HttpResponse answer) { response = std::move(answer); });
    while (!response) {
        curl.poll(10);
    }
    return *response;
}

class ServerClient : public testing::Test {
protected:
    void SetUp() override {
        enableLogger(false);
        Settings::load({{"server", "http://net/api"}});
        // Both listeners write to one list, so a test can check the number and the order of events
        // together. A failure adds the bare word failed, which no JSON dump can equal, since a
        // dumped string has quotes.
        client.addEventListener<ServerEvent>(
            ServerEvent::RECEIVED, owner, [this](const ServerEvent& event) { heard.push_back(event.data().dump()); });
        client.addEventListener(ServerEvent::FAILED, owner, [this] { heard.push_back("failed"); });
    }

    void TearDown() override { Settings::reset(); }

    /// Nothing stands for a server that never answers.
    void answerWith(const std::optional<HttpResponse>& response) {
        // The second value is the delay: an infinite one never falls due, and the empty response
        // beside it is just a filler.
        const ScriptedHttp::Reply reply{response.value_or(HttpResponse()), response ? 0 : HUGE_VAL};
        // The lambda holds its own copy of the reply, so it outlives this call and gives the same
        // answer to later requests until the next answerWith().
        host.http().intercept = [reply](auto&) { return std::optional(reply); };
    }

    void pass(int seconds) { host.pass(seconds * 1000); }

    std::vector<std::string> sent() {
        std::vector<std::string> lines;
        for (const HttpRequest& request : host.http().requests) {
            lines.push_back(request.url + (request.form ? " POST " + request.form->encode() : ""));
        }
        return lines;
    }

    /// The answer to the request just made.
    Json answer() {
        // Old events go first, so that at(0) is the answer to the latest request. If nothing
        // arrives within the second, at() throws and the test fails instead of reading a stale
        // answer.
        heard.clear();
        pass(1);
        return Json::parse(heard.at(0)).value();
    }

    // Members are built in this order: the host exists before the singleton is fetched, and is
    // destroyed after the owner of the listeners.
    HeadlessHost host;
    Server& client = Server::getInstance();
    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(ServerClient, SendsEachOperationWithItsKeysInOrder) {
    client.init("G");
    client.getVersion();
    client.checkReferrerWithIP();
    client.checkReferrer("a@b");
    client.registerMember("Zoé", "L", "e", "p", 1234567);
    // The optional last argument adds a key to the request: sid here, and Firstname in the second
    // registerDevice() below.
    client.registerMember("F", "L", "e", "p", 7, "S");
    client.registerDevice("D", "ann");
    client.registerDevice("D", "ann", "Bo");
    // The password has characters with a meaning in a query. They must arrive as %26, %3D and %2B,
    // and the space as %20 and not as a plus sign.
    client.login("ann", "a&b=c+d e");
    client.logout("S");
    client.getUserData("S");
    client.saveData("S", {{"MembersProfile", "\"<p/>\""}});
    client.purchase("S", 12, "P");
    client.setDeviceData("S", "D", -1, 0, "");
    client.checkUsername("ann");

    std::vector<std::string> expected = {
        "?fginit2=getversion&GameID=G",
        "remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip",
        "?fginit2=checkreferrer&GameID=G&RefUsername=a%40b",
        "?fginit2=register&GameID=G&RefID=1234567&Email=e&Firstname=Zo%C3%A9&Lastname=L&Password=p",
        "?fginit2=register&GameID=G&RefID=7&Email=e&Firstname=F&Lastname=L&Password=p&sid=S",
        "?fginit2=register&RegType=quick-reg&RefID=ann&DeviceID=D&GameID=G",
        "?fginit2=register&RegType=quick-reg&RefID=ann&DeviceID=D&GameID=G&Firstname=Bo",
        "?fginit2=login&GameID=G&Username=ann&Password=a%26b%3Dc%2Bd%20e",
        "?fginit2=logout&sid=S&GameID=G",
        "?sid=S&fginit2=getdata&GameID=G",
        "?fginit2=savedata&sid=S&GameID=G POST MembersProfile=%22%3Cp%2F%3E%22",
        "?fginit2=savedata&sid=S&GameID=G POST ChargeForGame=0&SpentPoints=12&SaveID=P",
        "?fginit2=set-device-data&sid=S&GameID=G&DeviceID=D&OS=-1&Form=0&Hardware=",
        "?fginit2=esp-allowed&GameID=G&Username=ann",
    };
    for (std::string& request : expected) {
        // The configured address has no slash at its end, so the client has to add the one before
        // the query.
        request.insert(0, "http://net/api/");
    }
    EXPECT_EQ(sent(), expected);
}

TEST_F(ServerClient, AccountOperationsWaitForTheGameIdentifier) {
    client.login("ann", "pw");
    client.purchase("S", 1, "P");
    pass(20);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());

    client.getVersion();
    // Exactly one request shows that getVersion() needs no identifier, and that it does not
    // release the two operations held back above.
    EXPECT_EQ(sent().size(), 1U);
}

TEST_F(ServerClient, EachKindOfFailureIsAnnouncedOnceAndHarmsNoLaterRequest) {
    // In order: a failed transfer, an error status with a valid body, a body that is no JSON, an
    // empty body, and no answer at all.
    const std::optional<HttpResponse> failures[] = {HttpResponse::failure("refused"),
                                                    HttpResponse{500, "{}"},
                                                    HttpResponse{200, "<html>"},
                                                    HttpResponse{200, ""},
                                                    {}};
    for (const auto& failure : failures) {
        heard.clear();
        answerWith(failure);
        client.getVersion();
        // The client's time limit must fall between 14 and 16 seconds. The first four failures are
        // heard before that, while the silent server, the one empty entry, is heard as failed in
        // the next two seconds.
        pass(14);
        EXPECT_EQ(heard.empty(), !failure);
        pass(2);
        answerWith(HttpResponse{200, "false"});
        client.getVersion();
        pass(20);
        // A second announcement of the same failure, even a late one, would show up here as an
        // extra entry.
        EXPECT_THAT(heard, ElementsAre("failed", "false"));
    }
}

TEST_F(ServerClient, ANewRequestReplacesThePendingOne) {
    answerWith(std::nullopt);
    client.getVersion();
    for (const char* body : {"1", "2"}) {
        // No time passes between the requests, so the answer 1 is still pending when the third
        // request replaces it. The 20 seconds afterwards would also reveal a time limit left over
        // from the first, silent request.
        answerWith(HttpResponse{200, body});
        client.getVersion();
    }
    pass(20);
    EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(ServerClient, AnExpectedAnswerIsHandledOnceAndMayLeadToTheNextRequest) {
    Owner screen;
    std::string story;
    const auto note = [&story](const Json&) { story += " wrong"; };
    answerWith(HttpResponse{200, "1"});
    client.expectAnswer(screen, note);
    // This replaces the expectation set one line above for the same owner, so note must not run.
    client.expectAnswer(screen, [&](const Json& first) {
        story += first.text();
        answerWith(HttpResponse{404, ""});
        // A new expectation is set while the first is being handled. It must survive the end of
        // that handling, and the 404 must reach its failure callback.
        client.expectAnswer(screen, note, [&] { story += " then a failure"; });
        client.getVersion();
    });
    client.getVersion();
    pass(1);
    // Both expectations are used up by now, so this successful answer must leave the story as it
    // is.
    answerWith(HttpResponse{200, "3"});
    client.getVersion();
    pass(1);
    EXPECT_EQ(story, "1 then a failure");
}

TEST_F(ServerClient, CompletesEveryOperationWithTheRealServerOverLoopback) {
    const TemporaryFolder data;
    server::Options options;
    options.dataFolder = data.path();
    const server::LocalServer local(options);
    Settings::load(local.clientSettings());
    // From here on requests really leave the process. overSocket() blocks until the answer is
    // there, so one second of host time is enough for answer().
    host.http().network = overSocket;
    client.init(Settings::current().gameId);
    const std::string device(32, 'd');
    const std::string password = "a&b=c+d é%20?#";

    client.getVersion();
    EXPECT_EQ(answer()["version"].text(), VUZIDO_VERSION);
    client.checkReferrerWithIP();
    EXPECT_EQ(answer()["result"].text(), "false");
    client.registerDevice(device, "gallant", "Ann");
    std::string sid = answer()["sid"].text();
    client.setDeviceData(sid, device, -1, 0, "");
    EXPECT_FALSE(answer().has("error"));
    client.saveData(sid, {{"MembersProfile", "\"<player a='1 + 1'/>\""}, {"ChargeForGame", "0"}});
    EXPECT_TRUE(answer().has("PrizeEntries"));

    client.checkReferrer("gallant");
    // The arguments are evaluated before the call, so answer() still reads the reply to
    // checkReferrer(). Passing sid ties the new member to the session of the registered device.
    client.registerMember("Ann", "Archer", "ann@example.org", password, answer()["RefID"].number(), sid);
    sid = answer()["sid"].text();
    client.logout(sid);
    EXPECT_FALSE(answer().has("error"));
    client.login("ann", password);
    sid = answer()["sid"].text();
    client.purchase(sid, 2, "P");
    EXPECT_FALSE(answer().has("error"));
    client.checkUsername("ann");
    EXPECT_EQ(answer().text(), "true");

    client.getUserData(sid);
    const Json profile = answer();
    EXPECT_EQ(profile["MemberPoints"].integer(), 3);
    // The profile was saved in the device's session and is read in the member's, so it must have
    // survived registration, logout and login, with its quotes and plus sign unchanged.
    EXPECT_EQ(profile["MembersProfile"].text(), "\"<player a='1 + 1'/>\"");
}

} // namespace
} // namespace vuzido
