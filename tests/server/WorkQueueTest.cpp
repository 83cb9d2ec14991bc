// The queues that the server's requests wait in.

#include "server/support/WorkQueue.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

namespace vuzido {
namespace {

// The second job is the probe: its promise is fulfilled only if the queue still runs jobs after
// the first one threw.
TEST(WorkQueue, AJobThatThrowsEndsNeitherItsThreadNorTheProcess) {
    server::WorkQueue queue(1, 4);
    ASSERT_TRUE(queue.offer([] { throw std::runtime_error("a fault of this job's own"); }));
    std::promise<void> ran;
    ASSERT_TRUE(queue.offer([&ran] { ran.set_value(); }));
    // The time limit turns a job that never runs into a failed test instead of a hang.
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

TEST(WorkQueue, AClosedQueueTakesNoJobAndBeginsNoneOfThoseThatWaited) {
    std::promise<void> begun;
    std::promise<void> release;
    bool waitedRan = false;
    {
        server::WorkQueue queue(1, 4);
        ASSERT_TRUE(queue.offer([&] {
            begun.set_value();
            release.get_future().wait();
        }));
        // Without this wait, close() could come before the first job has begun, and release would
        // then prove nothing about a running job.
        begun.get_future().wait();
        ASSERT_TRUE(queue.offer([&] { waitedRan = true; }));
        queue.close();
        // Released only after close(), since otherwise the second job could rightly begin before
        // the queue was closed.
        release.set_value();
        EXPECT_FALSE(queue.offer([] {}));
    }
    EXPECT_FALSE(waitedRan);
}

} // namespace
} // namespace vuzido
