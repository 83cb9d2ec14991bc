#include "server/support/Text.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <charconv>

namespace vuzido::server {

bool isCleanUtf8(std::string_view text) {
    // Decoding replaces whatever is malformed, so only a sound text comes back the same.
    return text.find('\0') == std::string_view::npos && encodeUtf8(decodeUtf8(text)) == text;
}

bool isEmailAddress(std::string_view text) {
    const size_t at = text.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < text.size() && at == text.rfind('@') &&
           std::none_of(text.begin(), text.end(), [](unsigned char letter) { return letter <= ' '; });
}

bool holdsControls(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    return std::any_of(letters.begin(), letters.end(), [](char32_t letter) {
        return letter < U' ' || (letter >= 0x7F && letter <= 0x9F) || (letter >= 0x202A && letter <= 0x202E) ||
               (letter >= 0x2066 && letter <= 0x2069);
    });
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace vuzido::server
