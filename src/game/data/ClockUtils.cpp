/*
 * Splits seconds into clock fields and joins them as text.
 */
#include "game/data/ClockUtils.h"

#include "game/data/NumberUtils.h"

#include <fmt/core.h>

#include <cmath>

namespace vuzido::ClockUtils {

std::string secondToTime(double second) {
    // Without trunc the format would round: 119 seconds are 1.98 minutes and would show 2 instead
    // of 1.
    return fmt::format("{:.0f} : {}", std::trunc(second / 60), doubleDigitFormat(std::fmod(second, 60)));
}

std::string convertToHHMMSS(double seconds) {
    const std::string hours = seconds >= 3600 ? doubleDigitFormat(seconds / 3600) + ":" : "";
    return hours + doubleDigitFormat(std::fmod(seconds, 3600) / 60) + ":" + doubleDigitFormat(std::fmod(seconds, 60));
}

std::string doubleDigitFormat(double num) {
    return NumberUtils::numberFormat(std::trunc(num), 2);
}

} // namespace vuzido::ClockUtils
