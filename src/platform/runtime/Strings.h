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
/// Change the case of the Latin-1 letters and leave all others.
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

} // namespace vuzido
