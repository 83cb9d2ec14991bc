#pragma once

/// The pieces of the progression document that its writer and the converter of older documents both put out.
/// Servers and older games hold these texts, so even their odd blanks stay.

#include <functional>
#include <string>
#include <string_view>

namespace vuzido::ProgressionMarkup {

/// The declaration, and the root around `content`.
std::string player(std::string_view content);

/// A character with every scene of `Config::WORLDS`; `starsOf` gives a scene's stars, joined by ",".
std::string character(std::string_view id, std::string_view powerLevel,
                      const std::function<std::string(int world, int scene)>& starsOf);

std::string tutorial(std::string_view zone, std::string_view steps, std::string_view gems);

std::string gems(std::string_view count);

} // namespace vuzido::ProgressionMarkup
