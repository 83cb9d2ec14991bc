/*
 * Runs the server's accounts end to end: registering, logging in and out, sessions, devices,
 * referrals and the upgrade of older databases. Most tests speak through `LocalBackend`, whose
 * `ask` sends an action and returns its JSON, and whose clock is moved by hand. Where the caller's
 * address or the timing matters, requests are built with `logInFrom` and given to the backend
 * directly. Some tests open the database file beside the running backend, or start a second
 * backend on the same folder, to stand for an older store or a restart. Answers hold either an
 * "error" or the data asked for, often a "sid".
 */
#include "platform/runtime/Files.h"
#include "server/support/Crypto.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace vuzido {
namespace {

using testing::HasSubstr;
using testing::Not;

// Repeats a whole UTF-8 letter, which may be several bytes; the count is therefore in characters,
// as the limits on names are.
std::string repeated(std::string_view letter, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += letter;
    }
    return text;
}

// Builds a login as it would arrive from `address`, which lets a test act as many visitors at
// once. The query is encoded, so names and passwords may hold any character.
server::Request logInFrom(LocalBackend& network, const std::string& address, const std::string& name,
                          const std::string& password) {
    const Form query{{"fginit2", "login"},
                     {"GameID", network.settings().get("game-id")},
                     {"Username", name},
                     {"Password", password}};
    return {
        .target = '/' + Url::withQuery("api/", query), .peer = address, .host = LocalBackend::HOST, .client = "test"};
}

/// What each request gets when all are made at once, as the transport hands them on: an error, else "sid".
std::vector<std::string> answersAtOnce(LocalBackend& network, const std::vector<server::Request>& requests) {
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::string> answers;
    for (const server::Request& request : requests) {
        // The callback may run on another thread and refers to this function's locals, so the
        // function must not return before the last one has been called.
        network.backend().handle(request, [&](const server::Response& response) {
            const Json answer = Json::parse(response.body).value();
            // Told under the lock, so that the waiter cannot return, and take these with it, before the lock is free.
            const std::lock_guard lock(mutex);
            // Stored in the order in which the answers come, not that of the requests, so callers
            // can count them but not match them up.
            answers.push_back(answer.has("error") ? answer["error"].text() : "sid");
            answered.notify_all();
        });
    }
    std::unique_lock lock(mutex);
    // Compares the number of answers under the lock, so one that came before the wait began is not
    // missed. A request that was not answered would block here for good.
    answered.wait(lock, [&] { return answers.size() == requests.size(); });
    return answers;
}

/// Gives the member a password hash of the cost that a real server uses, which takes long enough to check that tries
/// at once meet.
void hashInFull(LocalBackend& network, const std::string& username, const std::string& password) {
    // Writes past the backend, straight into its file. The name must be spelled as it is stored,
    // as in "ann"; another spelling would change no row and leave the cheap hash in place.
    server::Database(network.folder() / "data/" + server::Store::FILE_NAME)
        .run("UPDATE members SET password_hash = ? WHERE username = ?",
             {server::crypto::hashPassword(password, server::crypto::Cost::Full), username});
}

class Accounts : public testing::Test {
protected:
    // Starts from a registration that the server accepts and lays the changes over it, so a
    // refusal can be traced to the changed field. Changes may also add fields, such as a session
    // or a device.
    static Form registration(const Form& changes = {}) {
        Form form{{"RefID", "1"},
                  {"Email", "bob@example.org"},
                  {"Firstname", "Bob"},
                  {"Lastname", "Baker"},
                  {"Password", "pw"}};
        for (const auto& [name, value] : changes) {
            form.set(name, value);
        }
        return form;
    }

    // Returns the whole answer, so that callers can look for either "sid" or "error".
    Json logIn(const std::string& name, const std::string& password) {
        return network.ask("login", {{"Username", name}, {"Password", password}});
    }

    // Asks whether the visitor at this address last came by a share link. It needs the client
    // header and an address of its own, hence `answer` instead of `ask`.
    Json referral() {
        return *Json::parse(network
                                .answer({.url = "api/remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip",
                                         .headers = {{CLIENT_HEADER, "game"}}})
                                .body);
    }

    LocalBackend network;
};

TEST_F(Accounts, AMemberLogsInByEitherNameWithTheRightPasswordOnly) {
    network.addMember("Ann@example.org", "secret");
    // Case and surrounding blanks do not count in a name, and the email serves as well as the user
    // name. In the password case does count, as "Secret" shows below.
    for (const char* name : {"ann", "ANN", " ann@EXAMPLE.org "}) {
        const Json profile = network.profile(logIn(name, "secret")["sid"].text());
        EXPECT_EQ(profile["MembersName"].text(), "Ann Archer") << name;
        EXPECT_EQ(profile["ReferrersName"].text(), "Gallant");
        EXPECT_EQ(profile["MemberPoints"].integer(), 5);
    }
    EXPECT_TRUE(logIn("gallant", network.backend().founderPassword()).has("sid"));

    EXPECT_TRUE(logIn("ann", "Secret").has("error"));
    EXPECT_TRUE(logIn("' OR 1=1 --", "secret").has("error"));
    // A device has a user name but no password, so no password may open it, not even one made up
    // on the spot.
    EXPECT_TRUE(logIn(network.profile(network.addDevice())["Username"].text(), "any").has("error"));
}

// Uses the form of `handle` that returns its response, so the answer is complete when this
// returns.
Json answer(server::Backend& backend, const server::Request& request) {
    return Json::parse(backend.handle(request).body).value();
}

TEST_F(Accounts, GuessesShutOutTheirOwnAddressOnlyAndForAWhile) {
    network.addMember("ann@example.org", "secret");
    network.addMember("bob@example.org", "secret");
    server::Backend& server = network.backend();
    const auto guess = [&](const std::string& address, const std::string& name) {
        // Each guess must still get the ordinary refusal; if the shut-out began a guess too early,
        // this would fail.
        EXPECT_EQ(answer(server, logInFrom(network, address, name, "guess"))["error"].text(),
                  "Wrong username\nor password");
    };
    // Ten guesses at ann from one address, one from each of ten more, and thirty at names from another.
    for (int i = 1; i <= 10; ++i) {
        guess("127.0.1.1", "ann");
        guess("127.0.1." + std::to_string(i + 1), "ann");
    }
    for (int i = 1; i <= 30; ++i) {
        guess("127.0.2.1", "nobody" + std::to_string(i));
    }

    const std::string shutOut = "Too many wrong\npasswords. Try again\nin 15 minutes.";
    // Even the right password is refused now: the check for a shut-out comes before that of the
    // password.
    EXPECT_EQ(answer(server, logInFrom(network, "127.0.1.1", "ann", "secret"))["error"].text(), shutOut);
    // This address made 30 wrong tries, each at a different name, so it is shut out for every
    // member, including bob, at whom it had not guessed.
    EXPECT_EQ(answer(server, logInFrom(network, "127.0.2.1", "bob", "secret"))["error"].text(), shutOut);
    // Ten wrong tries from here shut out ann, but are too few to shut out the address as a whole.
    EXPECT_TRUE(answer(server, logInFrom(network, "127.0.1.1", "bob", "secret")).has("sid"))
        << "another member from there";
    for (const char* elsewhere : {"127.0.1.2", "127.0.3.1"}) {
        EXPECT_TRUE(answer(server, logInFrom(network, elsewhere, "ann", "secret")).has("sid")) << elsewhere;
    }

    network.passSeconds(15 * 60 - 1);
    // One second is left and is rounded up to a minute, so that the text does not say 0.
    EXPECT_EQ(answer(server, logInFrom(network, "127.0.1.1", "ann", "secret"))["error"].text(),
              "Too many wrong\npasswords. Try again\nin 1 minute.");
    // Exactly 900 seconds after the guesses both kinds of shut-out are over.
    network.passSeconds(1);
    EXPECT_TRUE(answer(server, logInFrom(network, "127.0.1.1", "ann", "secret")).has("sid"));
    EXPECT_TRUE(answer(server, logInFrom(network, "127.0.2.1", "bob", "secret")).has("sid"));
}

TEST_F(Accounts, ARestartLiftsEveryShutOut) {
    network.addMember("ann@example.org", "secret");
    for (int i = 0; i < 10; ++i) {
        logIn("ann", "guess");
    }
    // Makes sure that the shut-out is in force, or the login after the restart would prove
    // nothing.
    ASSERT_TRUE(logIn("ann", "secret").has("error"));

    server::Options options;
    options.dataFolder = network.folder() / "data";
    options.throwaway = true;
    // Shares the clock of the first backend. No time has passed for the second one, so the
    // shut-out cannot simply have run out.
    options.now = [this] { return network.now(); };
    server::Backend restarted(options);
    // The same folder gives the same members, but the count of wrong tries is not read back from
    // it.
    EXPECT_TRUE(answer(restarted, logInFrom(network, "127.0.0.1", "ann", "secret")).has("sid"));
}

TEST_F(Accounts, TriesAtOnceAreCountedBeforeAnyIsChecked) {
    network.addMember("ann@example.org", "secret");
    // So that the first tries are still being checked when the last arrive.
    hashInFull(network, "ann", "secret");
    const std::vector<std::string> answers =
        answersAtOnce(network, std::vector<server::Request>(40, logInFrom(network, "127.0.0.1", "ann", "guess")));
    // Of 40 tries exactly 10 are checked and the rest are refused unseen. If a try were counted
    // after its hash, many more would slip through while the first ones were still being worked
    // on.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "Wrong username\nor password"), 10);
}

/// Logins with the right password, at once and each from an address of its own, after a few alone have timed the hash
/// (and outweigh the cheap one of the registration).
std::vector<std::string> burstOfLogins(LocalBackend& network, int logins) {
    network.addMember("ann@example.org", "secret");
    hashInFull(network, "ann", "secret");
    // One after another, so each of these is timed without the others in its way.
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(network.ask("login", {{"Username", "ann"}, {"Password", "secret"}}).has("sid"));
    }
    std::vector<server::Request> requests;
    for (int i = 0; i < logins; ++i) {
        requests.push_back(logInFrom(network, "127.0.3." + std::to_string(1 + i), "ann", "secret"));
    }
    return answersAtOnce(network, requests);
}

TEST(Logins, ABurstThatTheHashersServeInTimeIsLetInWhole) {
    LocalBackend network;
    // Uses the default threads and patience, and expects that not one of the 100 is turned away.
    const std::vector<std::string> answers = burstOfLogins(network, 100);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "sid"), 100);
}

TEST(Logins, WhatCouldNotBeServedInTimeIsRefusedAtOnce) {
    LocalBackend network([](server::Options& options) {
        // One thread and a short patience make the queue overflow on any machine.
        options.hashingThreads = 1;
        options.hashingPatience = std::chrono::milliseconds(300);
    });
    // A hash takes well over 10 ms, so that no more than 30 of these can start within the patience.
    const std::vector<std::string> answers = burstOfLogins(network, 60);
    // How many get in depends on the machine, so the test asks for some of each: neither all
    // refused nor all made to wait.
    EXPECT_GT(std::count(answers.begin(), answers.end(), "sid"), 0);
    EXPECT_GT(std::count(answers.begin(), answers.end(), "Many players are\nlogging in.\nPlease try again."), 0);
}

/// Processor time: what a hash costs, whatever else the machine is doing.
double workSeconds(const std::function<void()>& work) {
    timespec start{};
    timespec end{};
    // The clock of the whole process counts every thread, so hashing that is done on a worker
    // thread is measured too.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    // The nanoseconds may go backwards and the sum still holds: from 1.9 s to 2.1 s is 1 - 0.8 =
    // 0.2.
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

TEST(Logins, ANameThatNobodyHasIsCheckedAsLongAsAMembersPassword) {
    LocalBackend network([](server::Options& options) { options.throwaway = false; });
    network.addMember("ann@example.org", "secret");
    const auto tryName = [&](const std::string& name) {
        // Measures one refused login; the check for an error makes sure that the path measured is
        // that of a refusal.
        return workSeconds([&] {
            EXPECT_TRUE(network.ask("login", {{"Username", name}, {"Password", "guess"}}).has("error"));
        });
    };
    // One of each first, so that nothing that is made once counts.
    tryName("ann");
    tryName("nobody");
    const double member = tryName("ann");
    // If an unknown name were refused without hashing, its quick answer would tell which names
    // exist. Half the member's time leaves room for noise and is still far more than a refusal
    // without a hash would take.
    EXPECT_GT(tryName("nobody"), member / 2) << member;
    EXPECT_GT(tryName(network.profile(network.addDevice())["Username"].text()), member / 2) << "a device";
}

TEST_F(Accounts, UserNamesAreUniqueAndFitInAShareLink) {
    for (const char* email : {"A.n_n@one.org", "ann@two.org", "é@three.org"}) {
        // The part before the @ is reduced to plain letters: "A.n_n" becomes "ann", and "é" leaves
        // nothing, so "player" takes its place. A name may carry six hex digits to set it apart
        // from one already taken.
        EXPECT_THAT(network.profile(network.addMember(email, "pw"))["Username"].text(),
                    testing::MatchesRegex("(ann|player)(-[0-9a-f]{6})?"));
    }
}

TEST_F(Accounts, LoggingOutEndsOneSessionAndNeverFails) {
    const std::string first = network.addMember("ann@example.org", "secret");
    const std::string second = logIn("ann", "secret")["sid"].text();
    // Logs the first session out twice and then one without an id; the later two have nothing left
    // to end and still succeed.
    for (const std::string& sid : {first, first, std::string()}) {
        EXPECT_FALSE(network.ask("logout", {{"sid", sid}}).has("error"));
    }
    EXPECT_TRUE(network.profile(first).has("error"));
    // The same member's other session must live on.
    EXPECT_FALSE(network.profile(second).has("error"));
}

TEST_F(Accounts, ASessionEndsAfterThirtyDaysUnusedOrTwentyNewerOnes) {
    // An id that was never given out gets the same message as an expired one. It is kept to
    // compare the later answers with.
    const std::string ended = network.profile("stale")["error"].text();
    EXPECT_EQ(ended, "Your session has ended.\nPlease log in again.");
    // A missing id and an empty one are treated alike, for reading as well as for saving.
    for (const Form& query : {Form{}, Form{{"sid", ""}}}) {
        EXPECT_EQ(network.ask("getdata", query)["error"].text(), ended);
        EXPECT_EQ(network.ask("savedata", query, Form{{"MembersProfile", "x"}})["error"].text(), ended);
    }

    const std::string used = network.addMember("ann@example.org", "secret");
    const std::string unused = logIn("ann", "secret")["sid"].text();
    network.passDays(29);
    // Reading the profile counts as a use and starts the 30 days again, from day 29.
    EXPECT_FALSE(network.profile(used).has("error"));
    network.passDays(1);
    // Day 30, and this session has not been used since day 0.
    EXPECT_EQ(network.profile(unused)["error"].text(), ended);
    network.passDays(28);
    // Day 58: 29 days after the last use, although far more than 30 after the login.
    EXPECT_FALSE(network.profile(used).has("error"));

    std::vector<std::string> newer;
    for (int i = 0; i < 20; ++i) {
        newer.push_back(logIn("ann", "secret")["sid"].text());
    }
    // Twenty newer sessions push out the twenty-first, even though it was used a moment ago. All
    // twenty of the new ones must remain.
    EXPECT_EQ(network.profile(used)["error"].text(), ended);
    for (const std::string& sid : newer) {
        EXPECT_FALSE(network.profile(sid).has("error"));
    }
}

TEST_F(Accounts, ADeviceKeepsItsProgressUntilAndThroughItsFullRegistration) {
    const std::string device = network.addDevice();
    network.ask("savedata", {{"sid", device}}, Form{{"MembersProfile", "progress"}, {"SpentPoints", "3"}});
    // Adding the same device again leads back to its account and what was saved there, not to a
    // new one.
    EXPECT_EQ(network.profile(network.addDevice())["MembersProfile"].text(), "progress");

    // The device's session turns the registration into an upgrade of that account, so the progress
    // moves along with it.
    const Json member = network.profile(network.ask("register", registration({{"sid", device}}))["sid"].text());
    EXPECT_EQ(member["Username"].text(), "bob");
    EXPECT_EQ(member["MembersProfile"].text(), "progress");
    // The full 5, although the device had reported 3 points as spent.
    EXPECT_EQ(member["MemberPoints"].integer(), 5) << "the points that the game promises a new member";

    // From now on the password is the only way in.
    EXPECT_TRUE(network.profile(device).has("error"));
    // The same device now starts over with an empty account, so the progress is no longer
    // reachable without the password.
    EXPECT_EQ(network.profile(network.addDevice())["MembersProfile"].text(), "");
}

TEST_F(Accounts, ADeviceThatRegistersAgainKeepsItsFirstReferrer) {
    network.addMember("ann@example.org", "secret");
    const std::string first = network.addDevice(std::string(32, 'd'), "gallant");
    const Json again = network.profile(network.addDevice(std::string(32, 'd'), "ann"));
    // The same user name shows that the second call found the first account, whose referrer then
    // stays as it was.
    EXPECT_EQ(again["Username"].text(), network.profile(first)["Username"].text());
    EXPECT_EQ(again["ReferrersName"].text(), "Gallant");
}

TEST_F(Accounts, RegisteringWithAMembersSessionLeavesThatMemberAlone) {
    const std::string ann = network.addMember("ann@example.org", "secret");
    // A full member's session is not upgraded as a device's would be: a separate member is made,
    // and ann keeps her address.
    EXPECT_TRUE(network.ask("register", registration({{"sid", ann}})).has("sid"));
    EXPECT_EQ(network.profile(ann)["MembersEmail"].text(), "ann@example.org");
}

TEST_F(Accounts, ARefusedRegistrationLeavesNothingBehind) {
    network.addMember("ann@example.org", "secret");
    // Each entry spoils a valid registration in one way, or turns it into a quick one with a bad
    // referrer or device. The first two addresses are ann's own, once case and wide blanks are set
    // aside, and so are already taken.
    const Form faults[] = {
        {{"Email", "ANN@example.org"}},
        {{"Email", "\u00A0ann@example.org\u3000"}},
        {{"Email", "ann\u00A0@example.org"}},
        {{"Email", "ann\u200B@example.org"}},
        {{"Email", "gallant"}},
        {{"RefID", "99"}},
        {{"RefID", "one"}},
        {{"Password", ""}},
        {{"Firstname", "  "}},
        {{"Firstname", std::string(500, 'x')}},
        {{"Firstname", repeated("Д", 101)}},
        {{"Lastname", "\xC3("}},
        {{"Lastname", std::string("a\0b", 3)}},
        {{"GameID", std::string(32, '0')}},
        {{"RegType", "quick-reg"}, {"RefID", "nobody"}, {"DeviceID", std::string(32, 'd')}},
        {{"RegType", "quick-reg"}, {"RefID", "ann"}, {"DeviceID", "1"}},
    };
    for (const Form& fault : faults) {
        EXPECT_TRUE(network.ask("register", registration(fault)).has("error")) << fault.encode();
    }
    // An action that does not exist is refused as well, even with valid fields.
    EXPECT_TRUE(network.ask("unregister", registration()).has("error"));

    network.ask("register", registration());
    // Members are numbered in order: the founder is 1, ann 2, and bob must be 3. A refused
    // registration that had left a row behind would have pushed him further.
    EXPECT_EQ(network.ask("checkreferrer", {{"RefUsername", "bob"}})["RefID"].integer(), 3);
}

TEST_F(Accounts, ANameMayHaveAsManyCharactersInAnyScript) {
    // Letters of one, two, three and four bytes. A limit counted in bytes would refuse the later
    // ones, as 100 of the last take 400 bytes.
    for (const char* letter : {"x", "Д", "龍", "😀"}) {
        const Json answer = network.ask("register", registration({{"Email", std::string(letter) + "@example.org"},
                                                                  {"Firstname", repeated(letter, 100)},
                                                                  {"Lastname", repeated(letter, 59)}}));
        EXPECT_TRUE(answer.has("sid")) << letter << ": " << answer.dump();
    }
}

TEST_F(Accounts, ANameIsOneLineThatTurnsNoTextAroundItAndHidesNothing) {
    const std::string device(32, 'q');
    const Form quick{{"RegType", "quick-reg"}, {"RefID", "gallant"}, {"DeviceID", device}};
    const std::pair<Form, std::string> fields[] = {
        {registration(), "Firstname"}, {registration(), "Lastname"}, {quick, "Firstname"}};
    for (const char* name :
         {"Ann\nBob", "Ann\r", "\tAnn Bob", "Ann\x7F", "Ann\u0085", "Ann\u2028Bob", "Ann\u2029", "\u202EnnA",
          "Ann\u202A", "\u2066Ann", "Ann\u2069", "\u200EAnn", "Ann\u200F", "\u061CAnn", "An\u200Bn", "\uFEFFAnn"}) {
        // Copies the form on purpose: the bad name must not stay in `fields` for the next round.
        for (auto [fault, field] : fields) {
            fault.set(field, name);
            // Names the faulty field at the front of the message, and says the same for each kind
            // of forbidden character.
            EXPECT_EQ(network.ask("register", fault)["error"].text(),
                      field + " may not hold line breaks, control characters, text direction controls or invisible "
                              "characters")
                << fault.encode();
        }
    }
    // None of the refused quick registrations may have created the account, or it would be found
    // here with whatever name they had left.
    EXPECT_EQ(network.profile(network.addDevice(device))["MembersFirstName"].text(), "") << "the device was new";

    // Joiners make one picture of several, and tags make a flag.
    const std::string family = "\U0001F469\u200D\U0001F467";
    const std::string flag = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    const Json member = network.profile(
        network.ask("register", registration({{"Firstname", family}, {"Lastname", flag}}))["sid"].text());
    EXPECT_EQ(member["MembersName"].text(), family + ' ' + flag);
}

TEST_F(Accounts, ANameOfBlanksAloneIsMissingAndBlanksAroundANameDoNotCount) {
    // Not just spaces: filler letters, the empty braille pattern and marks without a letter show
    // nothing either. A plain test for white space would let several of these through.
    for (const char* blank : {"\u00A0", "\u3000 ", "\u3164", "\u2800", "\u0301", " \u00A0\u0308 ", "\u115F\uFFA0"}) {
        EXPECT_EQ(network.ask("register", registration({{"Firstname", blank}}))["error"].text(), "Firstname is missing")
            << blank;
        // In a quick registration the first name is optional, so a blank one is accepted and
        // stored as empty instead of being refused.
        EXPECT_EQ(network
                      .profile(network
                                   .ask("register", {{"RegType", "quick-reg"},
                                                     {"RefID", "gallant"},
                                                     {"DeviceID", std::string(32, 'c')},
                                                     {"Firstname", blank}})["sid"]
                                   .text())["MembersFirstName"]
                      .text(),
                  "")
            << blank;
    }

    // The longest name allowed. With the blanks around it, it would be too long, so they have to
    // be removed before the length is checked.
    const std::string name = repeated("Д", 100);
    const Json answer = network.ask(
        "register", registration({{"Firstname", "\u3000 " + name + " \u00A0"}, {"Lastname", "\u2800Baker"}}));
    const Json profile = network.profile(answer["sid"].text());
    EXPECT_EQ(profile["MembersFirstName"].text(), name) << answer.dump();
    EXPECT_EQ(profile["MembersLastName"].text(), "Baker");
}

TEST_F(Accounts, NamesAndAddressesAreComposedBeforeTheyAreStoredOrCompared) {
    // The same address twice: an e followed by a separate mark, and the single letter ë. They look
    // alike but differ in their bytes.
    const std::string apart = "zoe\u0308@x.org";
    const std::string composed = "zo\u00EB@x.org";
    const std::string sid =
        network.ask("register", registration({{"Email", apart}, {"Firstname", "Zoe\u0308"}}))["sid"].text();
    const Json profile = network.profile(sid);
    // Registered apart but stored composed, for the address as well as the name.
    EXPECT_EQ(profile["MembersEmail"].text(), composed);
    EXPECT_EQ(profile["MembersFirstName"].text(), "Zo\u00EB");

    // Every way of looking an address up has to compose it first, or a second account could be
    // opened under the other spelling.
    for (const std::string& name : {apart, composed}) {
        EXPECT_TRUE(logIn(name, "pw").has("sid")) << name;
        EXPECT_EQ(network.ask("checkreferrer", {{"RefUsername", name}})["RefUsernameExists"].integer(), 1) << name;
        EXPECT_EQ(network.ask("register", registration({{"Email", name}}))["error"].text(),
                  "This email is\nalready registered")
            << name;
    }
}

TEST_F(Accounts, AddressesStoredUncomposedAreFoundStill) {
    // Pairs of address and password. Zoe exists in one spelling; the two Chloes are separate
    // members whose addresses differ just in how the ë is written, so composing one would make it
    // collide with the other.
    const std::pair<std::string, std::string> stored[] = {
        {"zoe\u0308@x.org", "zoe"}, {"chloe\u0308@x.org", "chloe apart"}, {"chlo\u00EB@x.org", "chloe composed"}};
    for (int i = 0; i < 3; ++i) {
        // Registers under a harmless address and changes the row afterwards, since registering
        // would compose the address at once.
        const std::string placeholder = std::to_string(i) + "@x.org";
        network.addMember(placeholder, stored[i].second);
        server::Database(network.folder() / "data/" + server::Store::FILE_NAME)
            .run("UPDATE members SET email = ? WHERE email = ?", {stored[i].first, placeholder});
    }
    // As a server stored them before it composed them.
    server::Database(network.folder() / "data/" + server::Store::FILE_NAME).script("PRAGMA user_version = 0");

    server::Options options;
    options.dataFolder = network.folder() / "data";
    options.throwaway = true;
    server::Backend restarted(options);
    // Zoe must be found by both spellings. Each Chloe must be found by her own, and the differing
    // passwords show that the login reaches the right one of the two.
    const std::pair<std::string, std::string> logins[] = {{"zoe\u0308@x.org", "zoe"},
                                                          {"zo\u00EB@x.org", "zoe"},
                                                          {"chloe\u0308@x.org", "chloe apart"},
                                                          {"chlo\u00EB@x.org", "chloe composed"}};
    for (const auto& [name, password] : logins) {
        EXPECT_TRUE(answer(restarted, logInFrom(network, "127.0.0.1", name, password)).has("sid")) << name;
    }
}

TEST_F(Accounts, ARequestThatAFieldMakesTooLongIsRefusedForThatField) {
    const Json answer =
        network.ask("register", registration({{"Email", "not an address"}, {"Firstname", std::string(10'000, 'x')}}));
    // The email is wrong as well, but the length is checked first and is what the answer names.
    EXPECT_EQ(answer["error"].text(), "Firstname is too long");
}

TEST_F(Accounts, AVisitToAShareLinkIsReportedUntilItHasLedToARegistration) {
    network.addMember("ann@example.org", "secret");
    network.visitShareLink("nobody");
    // A link with the name of no member leaves no visit behind.
    EXPECT_EQ(referral()["result"].text(), "false");

    // A picture, a script or a frame loads the link but runs no page; a form elsewhere cannot send the header.
    const server::Request load{.target = "/?swzg", .host = "Ann.localhost:8080"};
    EXPECT_THAT(network.backend().handle(load).body, HasSubstr("location.replace(\"http://localhost:8080/\")"));
    for (const server::Request& post :
         {server::Request{.method = "POST", .target = "/", .host = load.host},
          {.method = "POST", .target = "/", .host = load.host, .fetchSite = "cross-site", .client = "x"}}) {
        // The first lacks the client header; the second has it but says that it comes from another
        // site. Either is enough for a refusal.
        EXPECT_EQ(network.backend().handle(post).status, server::Status::Forbidden);
    }
    EXPECT_EQ(referral()["result"].text(), "false");

    network.visitShareLink("Ann");
    // A registration under another referrer does not use up the visit to ann's link; the one with
    // ann below does.
    network.addDevice(std::string(32, 'p'), "gallant");
    EXPECT_EQ(referral()["result"].text(), "true");
    EXPECT_EQ(referral()["info"]["ReferrerUsername"].text(), "ann");

    network.addDevice(std::string(32, 'd'), "ann");
    EXPECT_EQ(referral()["result"].text(), "false");
}

TEST_F(Accounts, NoSecretIsStoredInTheClear) {
    const std::string deviceId(32, 'd');
    // Two passwords, two session ids and a device id: all that would let someone in if it could be
    // read from the files.
    const std::string secrets[] = {"correct horse", network.addMember("ann@example.org", "correct horse"), deviceId,
                                   network.addDevice(deviceId), network.backend().founderPassword()};
    std::string stored;
    // Reads every file in the folder, as the database may keep fresh rows in a file beside the
    // main one.
    for (const auto& file : std::filesystem::directory_iterator(network.folder() / "data")) {
        stored += readFile(file.path()).value();
    }
    // Shows that the hashes are in what was read; without this the checks below would also pass on
    // empty files.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
}

TEST(Store, KeepsTheSessionsOfADatabaseFromBeforeSessionsCouldEnd) {
    const TemporaryFolder folder;
    const std::int64_t now = 1'700'000'000;
    server::Database old(folder / server::Store::FILE_NAME);
    // The table as it was before, without a column for the last use, so opening the store has to
    // add what is missing.
    old.script("CREATE TABLE sessions (id_hash TEXT PRIMARY KEY, member INTEGER NOT NULL, created INTEGER NOT NULL)");
    old.run("INSERT INTO sessions VALUES (?, 1, ?)", {server::crypto::fingerprint("old"), now});

    // Opening the store upgrades the file while the old connection is still open.
    server::Store store(folder.path(), false);
    store.transaction([&] {
        // The session survives with its time of creation. It had no last use on record, yet it
        // must still come to an end after the idle time instead of living for ever.
        EXPECT_EQ(store.sessions.find("old", now + 1)->created, now);
        EXPECT_FALSE(store.sessions.find("old", now + server::Sessions::IDLE_SECONDS + 1));
    });
}

} // namespace
} // namespace vuzido
