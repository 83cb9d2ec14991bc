/*
 * Checks the desktop host's services against the real system: processes, files, sockets and
 * decoded sound. Where a crash matters, `killDuring` forks a child that does the work and kills it
 * partway, and the parent then looks at what was left on disk. Each test works in a temporary
 * folder of its own, so nothing is shared between them. The mixer tests compare what is mixed,
 * sample by sample, with a plain decoding of the same sound.
 */
#include "game/shell/Embed.h"
#include "platform/hosts/desktop/DesktopDevice.h"
#include "platform/hosts/desktop/FileStorage.h"
#include "platform/hosts/desktop/Mixer.h"
#include "platform/hosts/desktop/Mp3Stream.h"
#include "platform/hosts/desktop/Opener.h"
#include "platform/hosts/desktop/SocketChannel.h"
#include "platform/runtime/Files.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <sys/wait.h>

namespace vuzido {
namespace {

namespace fs = std::filesystem;

/// Runs `work` in a process of its own, and kills that a moment after the work has called its argument.
template <class Work>
void killDuring(useconds_t delay, Work work) {
    // The pipe carries no data: its end of file is the signal. `read` returns 0 once every copy of
    // the writing end is closed, so the parent has to close its own copy first or it would wait
    // for ever.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
        work([&] { close(started[1]); });
        // Holds a child whose work has returned until the kill, so that it does not run on into
        // the rest of the tests.
        pause();
    }
    close(started[1]);
    char nothing;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    usleep(delay);
    kill(child, SIGKILL);
    // Reaps the child, so that it is surely dead, and its files and sockets closed, before the
    // caller looks.
    waitpid(child, nullptr, 0);
}

TEST(Opener, ReportsAnOpenerThatFailsOrCannotStartAndReapsEachAsSoonAsItHasEnded) {
    // Stand-ins for xdg-open: one that opens, one that finds no browser, and one that the machine does not have.
    const std::pair<const char*, int> cases[] = {{"true", 0}, {"false", 1}, {"no-such-opener", 1}};
    for (const auto& [program, failures] : cases) {
        Opener opener(program);
        int failed = 0;
        if (const pid_t child = opener.open("http://127.0.0.1:9/", [&] { ++failed; }); child > 0) {
            siginfo_t ended{};
            // WNOWAIT waits for the end but leaves the process to be reaped, which makes it
            // certain that the next `poll` has something to find.
            ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0) << "it ends, unreaped";
            opener.poll();
            // With the child already reaped there is nothing left to wait for, and `waitpid` gives
            // -1 instead of 0 or the id.
            EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << program << " is reaped by the first poll";
        }
        // Also covers an opener that gave no process to wait for. For one that was polled above,
        // it shows that a failure is not reported twice.
        opener.poll();
        EXPECT_EQ(failed, failures) << program;
    }
}

TEST(FileStorage, AKillDuringASaveLeavesTheOldContentOrTheNew) {
    const TemporaryFolder folder;
    FileStorage storage(folder / "data");
    // The two differ in both letter and length, so a cut, a mixture or a leftover tail equals
    // neither.
    const std::string contents[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_TRUE(storage.save("game", contents[0]));

    for (useconds_t delay = 0; delay < 4000; delay += 100) {
        killDuring(delay, [&](auto started) {
            // Called before the first save, so the shortest delays fall around the start of a save
            // and the longer ones anywhere in the endless run of them.
            started();
            for (unsigned turn = 1;; ++turn) {
                // Turn 1 writes the second content, as the first is already stored when the first
                // child starts.
                storage.save("game", contents[turn % 2]);
            }
        });
        const auto found = storage.load("game");
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "killed after " << delay << " microseconds";
    }
    // The saves cut short must not have loosened the file's mode either.
    EXPECT_EQ(fs::status(folder / "data/game.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileStorage, KeepsAllThatItSetsAsideAndReportsARefusedSave) {
    const TemporaryFolder folder;
    FileStorage storage(folder.path());
    for (const char* content : {"first", "second"}) {
        storage.save("game", content);
        storage.setAside("game");
    }
    EXPECT_FALSE(storage.load("game"));
    // The number grows with each file set aside, so the second does not replace the first.
    EXPECT_EQ(readFile(folder / "game.json.unreadable-1"), "first");
    EXPECT_EQ(readFile(folder / "game.json.unreadable-2"), "second");

    // The storage's folder would have to lie beneath a plain file, where no folder can be made, so
    // the save must return false.
    EXPECT_FALSE(FileStorage(folder.write("file", "") + "/below").save("game", ""));
}

TEST(FileStorage, MakesAStoreThatOthersCouldReadPrivate) {
    const TemporaryFolder folder;
    const std::string file = folder.write("game.json", "{}");
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(FileStorage(folder.path()).save("game", "{\"sid\": \"x\"}"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DesktopDevice, DrawsNumbersInWhichNoBitFollowsFromTheOthers) {
    DesktopDevice device(knownDevices().at("desktop"), false);
    std::set<std::uint64_t> drawn;
    std::uint64_t everSet = 0;
    std::uint64_t everClear = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t number = device.entropy();
        drawn.insert(number);
        // A bit that is ever 1 ends up in `everSet`, and one that is ever 0 in `everClear`. Both
        // full means that none of the 64 bits stood still in 1000 draws.
        everSet |= number;
        everClear |= ~number;
    }
    EXPECT_EQ(drawn.size(), 1000);
    EXPECT_EQ(everSet, UINT64_MAX);
    EXPECT_EQ(everClear, UINT64_MAX);
}

TEST(SocketChannel, AMailboxBelongsToOneLivingProgram) {
    const TemporaryFolder folder;
    SocketChannel first(folder / "mail"), second(folder / "mail");
    std::vector<std::string> received;
    const auto receive = [&](const std::string& message) { received.push_back(message); };
    killDuring(0, [&](auto started) {
        // This listens in the child's copy of `first`; the parent's copy has not listened yet. The
        // kill gives the child no chance to tidy up its mailbox.
        first.listen("../box", receive);
        started();
    });

    second.send("../box", "lost");
    // A mailbox left by a dead program can be taken over, and what was sent to it in between does
    // not turn up later.
    ASSERT_TRUE(first.listen("../box", receive));
    EXPECT_FALSE(second.listen("../box", receive));
    second.send("../box", "one");
    second.send("../box", "two");
    first.poll();
    EXPECT_THAT(received, testing::ElementsAre("one", "two"));
    // The name holds a path upwards, which must not place the mailbox outside the folder `mail`.
    EXPECT_FALSE(fs::exists(folder / "box"));

    // An empty receiver gives the mailbox up, and then the other channel may have it.
    first.listen("../box", nullptr);
    EXPECT_TRUE(second.listen("../box", receive));

    // A folder in which every user may write is refused as a place for mailboxes.
    fs::permissions(folder / "mail", fs::perms::all);
    EXPECT_FALSE(SocketChannel(folder / "mail").listen("open", receive));
}

class MixerTest : public testing::Test {
protected:
    // The buffer starts with room for more than the sound, and `read` tells how many samples it
    // filled. The member initialisers have run by then, so `_samples` already has its full size.
    MixerTest() { _samples.resize(Mp3Stream(std::string(SOUND.bytes)).read(_samples)); }

    std::vector<float> listen(std::size_t samples) {
        std::vector<float> heard(samples);
        // `poll` follows `mix`, so that a sound which ended in this stretch can complete before
        // the caller checks.
        _mixer.mix(heard);
        _mixer.poll();
        return heard;
    }

    static inline const Sound SOUND{"boom", Embed::BOOM_SND.bytes()};

    TemporaryFolder _folder;
    // Declared after the folder because it is built from its path; it is also destroyed first,
    // while the folder still exists.
    Mixer _mixer{_folder.path()};
    std::vector<float> _samples = std::vector<float>(10 * Mp3Stream::RATE);
};

TEST_F(MixerTest, AFileLoopsWithoutAGap) {
    _folder.write("a loop.mp3", SOUND.bytes);
    const auto channel = _mixer.play({"a loop.mp3"}, {.loops = true});
    ASSERT_GT(_samples.size(), 0);
    for (int turn = 0; turn < 3; ++turn) {
        // A gap at the seam, even of one sample, would shift each later turn against the decoded
        // sound.
        EXPECT_THAT(listen(_samples.size()), testing::Pointwise(testing::FloatNear(0.001), _samples));
    }
    listen(Mp3Stream::RATE / 10);
    // Samples of left and right alternate, so a tenth of RATE is a twentieth of a second for each
    // side: 50 ms into the new turn, not counted from the first.
    EXPECT_NEAR(channel->positionMs(), 50, 1);
}

TEST_F(MixerTest, AppliesVolumesAndPanAndCompletesOnlyWhatPlayedToItsEnd) {
    int completions = 0;
    const auto count = [&] { ++completions; };
    _mixer.setMixerVolume(0.5);
    _mixer.play(SOUND, {.transform = {0.5, 1}, .onComplete = count});
    _mixer.play(SOUND, {.onComplete = count})->stop();
    _mixer.play({"missing.mp3"}, {.loops = true, .onComplete = count});

    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // Panned fully right, the even samples (left) are silent and the odd ones (right) get 0.5
        // for the mixer times 0.5 for the sound, which is 0.25.
        _samples[i] *= i % 2 == 0 ? 0 : 0.25F;
    }
    EXPECT_THAT(listen(_samples.size()), testing::Pointwise(testing::FloatNear(0.001), _samples));
    EXPECT_THAT(listen(100), testing::Each(0));
    // The stopped sound and the missing file do not count as completed, although they were given
    // the same callback.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vuzido
