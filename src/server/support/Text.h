/// Checks on the texts that reach the server from outside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuzido::server {

/// Well-formed UTF-8 without a NUL: what SQLite and JSON both carry unchanged.
bool isCleanUtf8(std::string_view text);

bool isEmailAddress(std::string_view text);

/// Whether a UTF-8 text holds a control character (line breaks and tabs among them) or one that overrides the
/// direction of the text around it (U+202A to U+202E, U+2066 to U+2069), which would turn a name shown to others.
bool holdsControls(std::string_view text);

/// The whole text as a decimal integer.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace vuzido::server
