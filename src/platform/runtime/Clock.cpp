/*
 * Advances game time in fixed steps and runs the callbacks due in each. schedule() files a timer
 * in a list sorted by due time, and step() fires the due ones between the input and animation
 * signals. The free functions pass through to the current runtime's clock.
 */
#include "platform/runtime/Clock.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

/// Keeps a timer that re-arms itself with no delay from holding a step for ever.
constexpr double MIN_DELAY_MS = 1;
/// A step is not a whole number of milliseconds; 500 ms must still fall on step 30.
constexpr double ROUNDING_MS = 1e-6;

} // namespace

struct Clock::Timer final : Bond {
    using Bond::Bond;

    Callback callback;
    double due = 0;
    double period = 0;
};

Binding Clock::schedule(const Owner& owner, double delayMs, bool repeats, Callback callback) {
    const double delay = delayMs > MIN_DELAY_MS ? delayMs : MIN_DELAY_MS;
    const auto timer = std::make_shared<Timer>(owner);
    timer->callback = std::move(callback);
    timer->due = _now + delay;
    timer->period = repeats ? delay : 0;
    enqueue(timer);
    return Binding(timer);
}

void Clock::step() {
    input.emit();
    ++_steps;
    fireTimersUntil(static_cast<double>(_steps) * STEP_MS);
    animation.emit();
    frame.emit();
}

void Clock::enqueue(std::shared_ptr<Timer> timer) {
    // The new timer goes in front of those with an equal due time. The list is emptied from its
    // end, so equal timers fire in the order they were filed.
    const auto place = std::partition_point(_timers.begin(), _timers.end(),
                                            [&](const auto& waiting) { return waiting->due > timer->due; });
    _timers.insert(place, std::move(timer));
}

void Clock::fireTimersUntil(double time) {
    while (!_timers.empty() && _timers.back()->due <= time + ROUNDING_MS) {
        const auto timer = std::move(_timers.back());
        _timers.pop_back();
        // A cancelled timer stays listed until it is due and is dropped here.
        if (!timer->holds()) {
            continue;
        }
        // A timer set inside the callback counts from this moment, not from the end of the step:
        // 10 ms asked for at 20 ms is due at 30 and still fires in the step that ends at 33.3.
        _now = timer->due;
        if (timer->period > 0) {
            timer->due += timer->period;
            enqueue(timer);
        } else {
            timer->cut();
        }
        timer->callback();
    }
    _now = time;
}

Binding setTimeout(const Owner& owner, double delayMs, Callback callback) {
    return Runtime::current().clock().schedule(owner, delayMs, false, std::move(callback));
}

Binding setInterval(const Owner& owner, double periodMs, Callback callback) {
    return Runtime::current().clock().schedule(owner, periodMs, true, std::move(callback));
}

Binding everyFrame(const Owner& owner, Callback callback) {
    return Runtime::current().clock().frame.connect(owner, std::move(callback));
}

double gameTime() {
    return Runtime::current().clock().now();
}

} // namespace vuzido
