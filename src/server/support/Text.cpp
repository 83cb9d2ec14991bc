/*
 * Judges and tidies text by its code points: UTF-8 is decoded, each character is looked up by its
 * Unicode category, and results are encoded again. The checks build on one another, as an e-mail
 * address must pass both the blank and the control tests. Decoding does not fail on malformed
 * input but replaces it, so only `isCleanUtf8` tells whether the bytes were sound.
 */
#include "server/support/Text.h"

#include "platform/runtime/Strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vuzido::server {

bool isCleanUtf8(std::string_view text) {
    // Decoding replaces whatever is malformed, so only a sound text comes back the same.
    return text.find('\0') == std::string_view::npos && encodeUtf8(decodeUtf8(text)) == text;
}

namespace {

utf8proc_category_t categoryOf(char32_t letter) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(letter));
}

/// The joiners that some scripts and emoji sequences need, and the tags of subdivision flags.
bool isNeededFormat(char32_t letter) {
    return letter == 0x200C || letter == 0x200D || (letter >= 0xE0020 && letter <= 0xE007F);
}

bool isBlank(char32_t letter) {
    // Unicode does not class these as spaces, so the category test alone would miss them.
    constexpr char32_t SHOW_AS_NOTHING[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
    return categoryOf(letter) == UTF8PROC_CATEGORY_ZS ||
           std::find(std::begin(SHOW_AS_NOTHING), std::end(SHOW_AS_NOTHING), letter) != std::end(SHOW_AS_NOTHING);
}

bool isMark(char32_t letter) {
    const utf8proc_category_t category = categoryOf(letter);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

} // namespace

bool isEmailAddress(std::string_view text) {
    const size_t at = text.find('@');
    const std::u32string letters = decodeUtf8(text);
    // The first "@" must also be the last, with something on either side: "a@b" passes, "@b", "a@"
    // and "a@b@c" do not.
    return at != std::string_view::npos && at > 0 && at + 1 < text.size() && at == text.rfind('@') &&
           std::none_of(letters.begin(), letters.end(), isBlank) && !holdsControls(text);
}

bool holdsControls(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    return std::any_of(letters.begin(), letters.end(), [](char32_t letter) {
        switch (categoryOf(letter)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        // Other format characters are refused by category, so one that is not named in
        // `isNeededFormat` counts as a control.
        case UTF8PROC_CATEGORY_CF: return !isNeededFormat(letter);
        default: return false;
        }
    });
}

std::string composedText(std::string_view text) {
    return encodeUtf8(composed(decodeUtf8(text)));
}

std::string trimBlanks(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    const auto first = std::find_if_not(letters.begin(), letters.end(), isBlank);
    // The base of the reverse iterator is one past the last character that is not blank, which is
    // the end that the range below needs.
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), isBlank).base();
    // For a text of blanks alone, `first` is the end and `last` the beginning, a range that must
    // not be built. The test covers this, being true of an empty range. It also empties a name of
    // bare combining marks, which have no letter to sit on.
    if (std::all_of(first, letters.end(), [](char32_t letter) { return isBlank(letter) || isMark(letter); })) {
        return "";
    }
    return encodeUtf8(std::u32string(first, last));
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, so "12a" fails. So do an empty text, a leading
    // blank or "+", and a value beyond 64 bits; a leading "-" is accepted.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace vuzido::server
