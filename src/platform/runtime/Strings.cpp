/*
 * Converts texts between UTF-8 bytes and code points, and builds the letter and cursor helpers on
 * that pair. Case changes and composition decode, work on code points and encode again, so
 * malformed bytes turn into U+FFFD on the way. Splitting, trimming and replacing work on the bytes
 * directly. Number parsing is strict, and toInt() builds on it with fallbacks in place of errors.
 */
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/core.h>
#include <limits>
#include <utf8proc.h>

namespace vuzido {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

std::string withCase(std::string_view text, bool upper) {
    std::u32string letters = decodeUtf8(text);
    // Each code point maps to exactly one other, so the count of code points stays the same.
    for (char32_t& letter : letters) {
        const auto code = static_cast<utf8proc_int32_t>(letter);
        letter = static_cast<char32_t>(upper ? utf8proc_toupper(code) : utf8proc_tolower(code));
    }
    return encodeUtf8(letters);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's 5, 4 or 3 payload bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC, as
    // each following byte adds six bits.
    char32_t value = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and is read as the next character's lead:
        // C3 41 gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value that needs each length, indexed by following bytes. E0 80 80 gives 0, below
    // 0x800, so it is rejected as overlong.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < SMALLEST[following] || value > 0x10FFFF || surrogate ? REPLACEMENT : value;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Positions count from the front of the shortened text. "a,,b" gives "a", "" and "b", and a
    // separator at the end gives a last empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    // The result is a view into `text`, so it must not outlive those bytes.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without using up any text. Inserted text is not
    // searched again: "aaa" with "aa" to "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string toUpper(std::string_view text) {
    return withCase(text, true);
}

std::string toLower(std::string_view text) {
    return withCase(text, false);
}

std::optional<double> parseNumber(std::string_view text) {
    const std::string digits(trim(text));
    // strtod would also take "inf", "nan" and hexadecimal, so their letters are refused first.
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // Text left over, as in "1-2", or a value too large, as in "1e999", gives nothing.
    return *end == '\0' && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside int's range is undefined, so it is clamped first. NaN would pass
    // through the clamp, hence its own test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int toInt(std::string_view text) {
    return toInt(parseNumber(text).value_or(0));
}

std::string numberToString(double value) {
    // Negative zero equals 0 too, and is replaced so that it does not print as "-0".
    return fmt::format("{}", value == 0 ? 0 : value);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    // Each character takes at least one byte, so this is enough room.
    characters.reserve(text.size());
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
        // The lead takes the bits above the following bytes' six each: 0x20AC gives E2, and the
        // loop then adds 82 and AC.
        bytes += static_cast<char>(LEAD[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return bytes;
}

std::u32string composed(std::u32string_view text) {
    const std::string bytes = encodeUtf8(text);
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                                 static_cast<utf8proc_ssize_t>(bytes.size()), &result,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // Only a character beyond Unicode fails, and decodeUtf8 never gives one.
    std::u32string characters =
        length < 0
            ? std::u32string(text)
            : decodeUtf8(std::string_view(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length)));
    // utf8proc allocates the result with malloc and leaves it to the caller. After a failure it is
    // null, which free() accepts.
    std::free(result);
    return characters;
}

std::vector<bool> characterStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1, true);
    // Carried from pair to pair, in order, because two neighbours alone do not settle a break: in
    // a row of flags, it depends on how many flag halves came before.
    utf8proc_int32_t state = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        starts[i] = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                     static_cast<utf8proc_int32_t>(text[i]), &state);
    }
    return starts;
}

std::size_t characterBefore(std::u32string_view text, std::size_t index) {
    const std::vector<bool> starts = characterStarts(text);
    index = std::min(index, text.size());
    // Steps back before testing, so a start at `index` itself does not count; starts[0] is true
    // and ends the walk. With "e", a combining accent and "x", index 2 goes to 0.
    while (index > 0 && !starts[--index]) {
    }
    return index;
}

std::size_t characterAfter(std::u32string_view text, std::size_t index) {
    const std::vector<bool> starts = characterStarts(text);
    // The extra flag at the end is true, so the walk stops there at the latest.
    while (index < text.size() && !starts[++index]) {
    }
    return std::min(index, text.size());
}

} // namespace vuzido
