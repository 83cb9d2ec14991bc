/*
 * Formats numbers by editing the text that `numberToString` gives, and rounds by arithmetic alone.
 */
#include "game/data/NumberUtils.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cmath>

namespace vuzido::NumberUtils {

std::string numberFormat(double num, int length) {
    std::string text = numberToString(num);
    // The test also keeps the unsigned subtraction from wrapping when the text is already long
    // enough.
    if (std::ssize(text) < length)
        text.insert(num < 0 ? 1 : 0, length - text.size(), '0');
    return text;
}

std::string addSeperator(double num, std::string_view sep) {
    constexpr std::size_t GROUP = 3;
    std::string text = numberToString(num);
    const std::size_t firstDigit = num < 0 ? 1 : 0;
    const std::size_t wholeEnd = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    // Goes from right to left so that the positions still to come stay valid: 1234567 is split at
    // 4, then at 1.
    for (std::size_t end = wholeEnd; end > firstDigit + GROUP; end -= GROUP)
        text.insert(end - GROUP, sep);
    return text;
}

double round(double value, int roundValue) {
    // Halves go up, so -2.5 becomes -2. With `roundValue` 2, 1267.5 becomes 1268 and then 1200.
    const double whole = std::floor(value + 0.5);
    return whole - std::fmod(whole, std::pow(10.0, roundValue));
}

} // namespace vuzido::NumberUtils
