#pragma once

/// Numbers as the player reads them.

#include <string>
#include <string_view>

namespace vuzido::NumberUtils {

/// Padded with zeros to `length` characters, behind the sign: -5 in 3 is "-05".
std::string numberFormat(double num, int length);

/// With the whole part in groups of three digits: "-1 234.5".
std::string addSeperator(double num, std::string_view sep = " ");

/// The nearest whole number, with its last `roundValue` digits made zeros.
double round(double value, int roundValue);

} // namespace vuzido::NumberUtils
