/*
 * Counts a stored time on by one each second and derives days and time of day from its distance to
 * the reference time. Nothing derived is stored, so every getter agrees with the latest count.
 */
#include "game/data/DebugClock.h"

#include "game/data/ClockUtils.h"
#include "game/data/Config.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

#include <cmath>

namespace vuzido {

DebugClock& DebugClock::getInstance() {
    return Runtime::service<DebugClock>();
}

void DebugClock::init(double currentTime, double referenceTime) {
    log("currentTime : {}", currentTime);
    log("referenceTime : {}", referenceTime);
    _currentTime = currentTime;
    _referenceTime = referenceTime;
    // The old timer goes first, so a second `init` does not count twice a second.
    _interval.cancel();
    _interval = setInterval(*this, 1000, [this] {
        // Counting precedes the event, so listeners read the new time.
        ++_currentTime;
        dispatchEvent(SECOND);
    });
}

std::string DebugClock::currentClockTime() const {
    return ClockUtils::convertToHHMMSS(_currentTime);
}

int DebugClock::daysElapsed() const {
    return toInt(std::floor(elapsedTime() / Config::DAY_TIME));
}

double DebugClock::elapsedDayTime() const {
    // With two and a half days elapsed, `daysElapsed` gives 2 and half of `DAY_TIME` remains here.
    return elapsedTime() - static_cast<double>(daysElapsed()) * Config::DAY_TIME;
}

std::string DebugClock::elapsedTimeFormated() const {
    return fmt::format("{} days\ntime : {}", daysElapsed(), ClockUtils::convertToHHMMSS(elapsedDayTime()));
}

} // namespace vuzido
