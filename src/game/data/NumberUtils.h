#pragma once

/// Numbers as the player reads them, and as the game's documents write them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vuzido::NumberUtils {

/// Padded with zeros to `length` characters, behind the sign: -5 in 3 is "-05".
std::string numberFormat(double num, int length);

/// With the whole part in groups of three digits: "-1 234.5".
std::string addSeperator(double num, std::string_view sep = " ");

/// The nearest whole number, with its last `roundValue` digits made zeros.
std::int64_t round(double value, int roundValue);

} // namespace vuzido::NumberUtils
