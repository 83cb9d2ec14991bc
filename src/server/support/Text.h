/// Checks on the texts that reach the server from outside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuzido::server {

/// Well-formed UTF-8 without a NUL: what SQLite and JSON both carry unchanged.
bool isCleanUtf8(std::string_view text);

/// One "@" between two parts, without a blank or a character that does not show as itself.
bool isEmailAddress(std::string_view text);

/// Whether a UTF-8 text holds a character that does not show as itself: a control character (line breaks and tabs
/// among them), a line or paragraph separator, or an invisible format character, such as a direction control or mark
/// (U+202A to U+202E, U+2066 to U+2069, U+200E, U+200F, U+061C), which would turn a name shown to others, or a
/// zero-width space (U+200B, U+FEFF), which would make a look-alike of it. The joiners and tags that scripts and
/// emoji are made with are allowed.
bool holdsControls(std::string_view text);

/// Composed where Unicode composes (NFC): a letter and its accent sent apart become the one accented letter, so that
/// a name typed either way is stored and found as one.
std::string composedText(std::string_view text);

/// Without the blanks at either end: spaces of every width, and the characters that show as nothing (the Hangul
/// fillers, the blank Braille pattern). Empty when nothing but those and combining marks is left.
std::string trimBlanks(std::string_view text);

/// The whole text as a decimal integer.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace vuzido::server
