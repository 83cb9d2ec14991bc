/*
 * Checks time and what hangs on it: steps of the clock, timers, signals, tweens, requests and the
 * local store. A `HeadlessHost` moves time only when told to, by steps or by milliseconds, so
 * results can be compared exactly. Callbacks are bound to an `Owner` and end with it. One step is
 * a sixtieth of a second, and several expectations are counted in steps.
 */
#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Tween.h"

#include <gmock/gmock.h>

namespace vuzido {
namespace {

using testing::ElementsAre;

struct RuntimeTest : testing::Test {
    HeadlessHost host;
    Owner owner;
    double value = 0;
};

TEST_F(RuntimeTest, TheSameTimePassesAtEveryRefreshRate) {
    for (const int hertz : {30, 60, 144}) {
        // Starts afresh for each rate, so the count of steps begins at 0 again.
        host.start();
        for (int frame = 0; frame < 10 * hertz; ++frame) {
            host.engine().advance(1.0 / hertz);
        }
        // Ten seconds at 60 steps each. A frame at 30 Hz holds two steps, and at 144 Hz many
        // frames hold none, so the remainders must be carried over without loss.
        EXPECT_EQ(host.engine().runtime().clock().steps(), 600U) << hertz << " Hz";
    }
}

TEST_F(RuntimeTest, AJitteringDisplayGetsOneStepAFrameAndAStallIsNotCaughtUp) {
    Runtime& runtime = host.engine().runtime();
    for (int frame = 0; frame < 100; ++frame) {
        // Frames come 2 ms early and late in turn; dividing elapsed time strictly would give steps
        // of 0 and 2 now and then.
        ASSERT_EQ(runtime.advance(Clock::STEP_SECONDS + (frame % 2 == 0 ? -0.002 : 0.002)), 1);
    }
    // 30 seconds would be 1800 steps; nearly all of them are dropped.
    EXPECT_LT(runtime.advance(30), 10);
}

TEST_F(RuntimeTest, TimersShorterThanAStepFireInDueOrderAsOftenAsTheyAreDue) {
    std::string fired;
    setInterval(owner, 5, [&] { fired += 'a'; });
    setTimeout(owner, 7, [&] {
        fired += 'b';
        setTimeout(owner, 4, [&] { fired += 'c'; });
    });
    host.step();
    // One step lasts about 16.7 ms: a at 5, b at 7, a at 10, c at 11, a at 15. The inner timer
    // counts from the 7 ms at which its parent was due; counted from the end of the step, it would
    // not fire here.
    EXPECT_EQ(fired, "abaca");
}

TEST_F(RuntimeTest, WhatIsBoundEndsWithItsOwnerOrItsHandle) {
    int calls = 0;
    // Takes any arguments, so that it fits timers, tweens and requests alike.
    const auto count = [&](auto&&...) { ++calls; };
    auto gone = make<EventDispatcher>();
    for (const Owner* bound : std::initializer_list<const Owner*>{&owner, gone.get()}) {
        setTimeout(*bound, 10, count);
        everyFrame(*bound, count);
        tween(*bound, 0.1).to(value, 1).onEnd(*bound, count);
        fetch(*bound, {.url = "nothing"}, count);
    }
    owner.release();
    // Destroying a bound object must have the same effect as releasing an owner by hand.
    gone.reset();
    // The owner can be used again after its release, so here it is the handle that ends the
    // interval.
    setInterval(owner, 10, count).cancel();
    host.pass(500);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, 0);
}

TEST_F(RuntimeTest, SlotsMayChangeOrDestroyTheSignalThatCallsThem) {
    std::string heard;
    auto signal = std::make_unique<Signal<>>();
    Binding second;
    signal->connect(owner, [&] {
        heard += '1';
        second.cancel();
        // A slot added during a call is first called by the next one, which is why the signal
        // survives the first `emit`. In the second it destroys the signal while `emit` is still
        // running.
        signal->connect(owner, [&] { signal.reset(); });
    });
    second = signal->connect(owner, [&] { heard += '2'; });
    signal->emit();
    ASSERT_TRUE(signal);
    signal->emit();
    // The cancelled slot comes later in the same round and must be skipped already.
    EXPECT_EQ(heard, "11");
    EXPECT_FALSE(signal);
}

TEST_F(RuntimeTest, ATweenWaitsForItsDelayAndEndsExactlyOnItsStep) {
    bool ended = false;
    tween(owner, 0.25).to(value, 30).ease(Ease::Linear).delay(0.5).onEnd(owner, [&] { ended = true; });
    host.step(30);
    // The delay of 0.5 s takes 30 steps and the tween 15 more, at 2 a step: 28 after 14 of them.
    // The last step sets the target itself, so 30 is compared without tolerance.
    EXPECT_EQ(value, 0);
    host.step(14);
    EXPECT_NEAR(value, 28, 1e-9);
    EXPECT_FALSE(ended);
    host.step();
    EXPECT_EQ(value, 30);
    EXPECT_TRUE(ended);
}

TEST_F(RuntimeTest, ALaterTweenReplacesOneThatItOverlapsAndFollowsOneThatItDoesNot) {
    std::string ended;
    // Replaced by the next tween, which runs over the same value at the same time, so its `onEnd`
    // must not be called. The third begins at 0.5 s, just as the second ends, and so the two run
    // in turn.
    tween(owner, 2).to(value, -5).onEnd(owner, [&] { ended += "replaced "; });
    tween(owner, 0.5).to(value, 1).onEnd(owner, [&] { ended += "first "; });
    tween(owner, 0.5).to(value, 2).delay(0.5).onEnd(owner, [&] { ended += "second"; });
    host.pass(3000);
    EXPECT_EQ(ended, "first second");
    EXPECT_EQ(value, 2);
}

TEST_F(RuntimeTest, APauseHoldsOnlyTheTweensThatExist) {
    double during = 0;
    tween(owner, 0.1).to(value, 1);
    Tweens::pauseAll();
    // Created after the pause, so it runs on to its end while the first one waits.
    tween(owner, 0.1).to(during, 1);
    host.pass(500);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(during, 1);
    Tweens::resumeAll();
    host.pass(100);
    EXPECT_EQ(value, 1);
}

TEST_F(RuntimeTest, ARequestEndsOnceAndALateAnswerIsATimeOut) {
    host.http().intercept = [](const HttpRequest& request) {
        return ScriptedHttp::Reply{{.status = 200}, request.url == "slow" ? 2000.0 : 0.0};
    };
    std::vector<bool> outcomes;
    for (const char* url : {"quick", "slow"}) {
        fetch(owner, {.url = url, .timeoutMs = 1000}, [&](const HttpResponse& got) { outcomes.push_back(got.ok()); });
    }
    // Even an immediate answer is not given from inside `fetch`; the caller gets to finish first.
    EXPECT_TRUE(outcomes.empty());
    // Runs past the 2000 ms at which the slow answer would arrive, to show that it does not call
    // back again after the time-out at 1000.
    host.pass(5000);
    EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(RuntimeTest, AnUnreadableStoreIsSetAsideNotOverwritten) {
    // Cut off before its closing brace, so it cannot be parsed.
    host.storage().stored["save"] = "{\"gems\": 12";
    LocalStore store("save");
    store.write("gems", 1);
    ASSERT_TRUE(store.flush());
    // The damaged text is handed over whole before the flush writes the new store in its place.
    EXPECT_THAT(host.storage().setAsideContents, ElementsAre("{\"gems\": 12"));
    EXPECT_EQ(LocalStore("save").read("gems").integer(), 1);
}

} // namespace
} // namespace vuzido
