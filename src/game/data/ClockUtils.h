#pragma once

/// Texts for durations in seconds. Fractions of a second are dropped.

#include <string>

namespace vuzido::ClockUtils {

/// 125 is "2 : 05".
std::string secondToTime(double second);

/// 3725 is "01:02:05", and 65 is "01:05".
std::string convertToHHMMSS(double seconds);

std::string doubleDigitFormat(double num);

} // namespace vuzido::ClockUtils
