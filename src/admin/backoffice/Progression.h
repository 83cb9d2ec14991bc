/// The one value of a member's progression document that an operator may change: the gem count, in the root's `ge`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuzido::admin::Progression {

/// As it is stored; empty when the document has none.
std::string gems(std::string_view document);

/// The document with another count, indented and without its declaration.
std::string withGems(std::string_view document, int count);

/// Nothing unless the text is a whole number that the game can hold.
std::optional<int> parseGems(std::string_view text);

} // namespace vuzido::admin::Progression
