/*
 * Cuts attribute text into trimmed pieces and converts between text and finite numbers. Parsing
 * reports failure as an empty optional or an exception, while formatting rounds and then strips
 * what carries no information.
 */
#include "bake/support/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vuzido::bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const auto first = piece.find_first_not_of(BLANKS); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(BLANKS) - first + 1));
        // A separator at the very end puts start at text.size(), which ends the loop without
        // another piece.
        start = end + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Checking end rejects trailing characters, so "12px" gives nothing instead of 12.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

std::string formatNumber(double number) {
    if (!std::isfinite(number))
        throw std::runtime_error("a calculation has no finite result");
    std::string text = fmt::format("{:.4f}", number);
    // 2.5 goes from "2.5000" to "2.5", and 3 from "3.0000" through "3." to "3". The fixed decimals
    // guarantee a point, so zeros of whole numbers such as 100 survive.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace vuzido::bake
