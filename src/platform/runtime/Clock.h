/// The one clock of the program. It moves in fixed steps of 1/60 s, whatever the display's rate, and stands still
/// while the program is in the background.
///
///     setTimeout(*this, 500, [this] { closeLoader(); });
///     _ticker = setInterval(*this, 1000, [this] { tick(); });   // _ticker.cancel() stops it
///     everyFrame(*this, [this] { _burst->rotation += 0.01; });
///
/// A step runs, in this order: input, due timers, tweens and other animations, frame listeners.
#pragma once

#include "platform/runtime/Signal.h"

#include <cstdint>

namespace vuzido {

class Clock final {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;
    static constexpr double STEP_MS = 1000.0 / STEPS_PER_SECOND;

    /// Game time since the start, in milliseconds. Inside a timer it is the moment at which the timer was due.
    double now() const { return _now; }
    std::uint64_t steps() const { return _steps; }

    Binding schedule(const Owner& owner, double delayMs, bool repeats, Callback callback);
    void step();

    Signal<> input;
    Signal<> animation;
    Signal<> frame;

private:
    struct Timer;

    void enqueue(std::shared_ptr<Timer> timer);
    void fireTimersUntil(double time);

    std::vector<std::shared_ptr<Timer>> _timers; ///< Latest first, so that the next one is popped off the end.
    std::uint64_t _steps = 0;
    double _now = 0;
};

Binding setTimeout(const Owner& owner, double delayMs, Callback callback);
/// An interval shorter than a step fires as often as it is due.
Binding setInterval(const Owner& owner, double periodMs, Callback callback);
Binding everyFrame(const Owner& owner, Callback callback);
/// Game time since the start, in milliseconds.
double gameTime();

} // namespace vuzido
