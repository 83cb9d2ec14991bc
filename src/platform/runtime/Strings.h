/// Small helpers for texts and for numbers that travel as texts. Texts are UTF-8 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

/// Always at least one piece: the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
/// Change the case of every letter of a script that has case, and leave all other characters.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// A finite decimal number, with blanks around it allowed; nothing for any other text.
std::optional<double> parseNumber(std::string_view text);
/// Without the fraction, and held within the range of int; not-a-number gives 0.
int toInt(double value);
/// 0 for a text that is no number.
int toInt(std::string_view text);
/// The shortest text that reads back as the same number: "20", "0.5".
std::string numberToString(double value);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Composed where Unicode composes (NFC): a letter and its accent typed apart become the one accented letter.
std::u32string composed(std::u32string_view text);
/// Where each character as a reader sees it (a grapheme cluster) begins: a letter with its marks, a flag, a family of
/// pictographs joined into one. One flag a place and one past the end; true at 0 and at the end.
std::vector<bool> characterStarts(std::u32string_view text);
/// The start of the reader's character before `index`, or after it; 0 and the end stay.
std::size_t characterBefore(std::u32string_view text, std::size_t index);
std::size_t characterAfter(std::u32string_view text, std::size_t index);

} // namespace vuzido
