#pragma once

/// Lists of ids as the progression document holds them: "3,6,1".

#include <string>
#include <string_view>
#include <vector>

namespace vuzido::CommaList {

std::string write(const std::vector<int>& ids);
/// Leaves out every item that is no number.
std::vector<int> read(std::string_view text);

} // namespace vuzido::CommaList
