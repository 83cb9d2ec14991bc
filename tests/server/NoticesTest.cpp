/*
 * Feeds repeated notices to a Notices object whose sink is a vector and whose clock is a variable,
 * so time passes only where the test moves it.
 */
#include "server/support/Notices.h"

#include <gmock/gmock.h>

namespace vuzido::server {
namespace {

using namespace std::chrono_literals;

TEST(Notices, EachKindHasOneLineInAWhileThatCountsTheOthers) {
    std::vector<std::string> lines;
    Notices::Clock::time_point now{};
    Notices notices([&](const std::string& line) { lines.push_back(line); }, [&] { return now; });

    for (int i = 0; i < 1000; ++i) {
        notices.note(Notice::Cut, "a connection was cut");
    }
    notices.note(Notice::DiskFull, "the disk is full");
    now += Notices::QUIET - 1ms;
    notices.note(Notice::Cut, "a connection was cut");
    // The loop printed one line and held back 999. The note a millisecond early is the 1000th, so
    // the next, exactly QUIET after the first line, prints that count.
    now += 1ms;
    notices.note(Notice::Cut, "a connection was cut");
    notices.note(Notice::Cut, "a connection was cut");
    now += Notices::QUIET;
    notices.note(Notice::Cut, "a connection was cut");

    EXPECT_THAT(lines,
                testing::ElementsAre("vuzido-server: a connection was cut\n", "vuzido-server: the disk is full\n",
                                     "vuzido-server: a connection was cut (1000 more like it since the last "
                                     "line)\n",
                                     "vuzido-server: a connection was cut (1 more like it since the last line)\n"));
}

} // namespace
} // namespace vuzido::server
