#pragma once

/// The development clock behind `Debug::CLOCK`: the server's time, counted on by the second, in short game days
/// since the player's reference time. It dispatches `SECOND` at every count.

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace vuzido {

class DebugClock final : public EventDispatcher {
public:
    static constexpr std::string_view SECOND = "onSecond";

    static DebugClock& getInstance();

    /// Starts counting, or starts again, from these times in seconds.
    void init(double currentTime, double referenceTime = 0);

    double currentTime() const { return _currentTime; }
    std::string currentClockTime() const;
    double elapsedTime() const { return _currentTime - _referenceTime; }
    int daysElapsed() const;
    int currentDay() const { return daysElapsed(); }
    /// Seconds since the current day began.
    double elapsedDayTime() const;
    std::string elapsedTimeFormated() const;

private:
    Binding _interval;
    double _currentTime = 0;
    double _referenceTime = 0;
};

} // namespace vuzido
