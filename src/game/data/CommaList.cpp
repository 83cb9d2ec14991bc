/*
 * Turns lists of ids into comma-separated text and back.
 */
#include "game/data/CommaList.h"

#include "platform/runtime/Strings.h"

#include <fmt/format.h>

namespace vuzido::CommaList {

std::string write(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

std::vector<int> read(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& item : split(text, ',')) {
        // Skipped items leave no gap, so later ids move up: "3,x,1" gives 3 and 1.
        if (const auto id = parseNumber(item))
            ids.push_back(toInt(*id));
    }
    return ids;
}

} // namespace vuzido::CommaList
