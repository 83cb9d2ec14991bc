#pragma once

/// Named repeating timers that can pause. A timer lives from its first `getInstance` to `killInstance`.
///
///     MorTimer::getInstance("bird").start(*this, 1500, [this] { land(); });
///
/// A pause keeps the count of ticks, but not the part of an interval that had passed.

#include "platform/runtime/Signal.h"

#include <string>

namespace vuzido {

class MorTimer final : public Owner {
public:
    static MorTimer& getInstance(const std::string& id = "default");
    /// Safe from inside the timer's own tick.
    static void killInstance(const std::string& id = "default");

    /// Starts afresh; a `repeatCount` of 0 is endless. The callback falls silent when `owner` goes.
    void start(const Owner& owner, double delay, Callback callback, int repeatCount = 0);
    /// Starts afresh with the same callback, delay and repeat count.
    void restart();
    void pause();
    /// Does nothing unless the timer was started, is paused and has ticks left.
    void resume();
    void stop();
    /// Sets the delay in milliseconds. A ticking timer begins its interval again.
    void delay(double value);
    /// Stops the timer for good; its name stays taken until `killInstance`.
    void destroy();

private:
    void beginInterval();
    void tick();
    bool finished() const { return _repeatCount > 0 && _ticks >= _repeatCount; }

    Callback _callback;
    Binding _interval;
    double _delay = 1000;
    int _repeatCount = 0;
    int _ticks = 0;
    bool _running = false;
    bool _destroyed = false;
};

} // namespace vuzido
