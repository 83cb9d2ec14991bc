/// Reading the small notations that attributes are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido::bake {

/// The pieces between any of the separators, trimmed; empty pieces are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\n");

/// The number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// As parseNumber, but throws on anything else.
double toNumber(std::string_view text);

/// At most four decimals and no exponent.
std::string formatNumber(double number);

} // namespace vuzido::bake
