#include "admin/editor/LevelCheck.h"

#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido::admin::LevelCheck {

namespace {

struct Value {
    std::string name;
    std::string_view text;
    bool mustBePositive = false;
};

} // namespace

std::optional<std::string> findFault(const LevelRecord& level) {
    if (level.type.empty())
        return "Choose a mode.";

    std::vector<Value> values{
        {"The speed", level.speed, true},
        {"The score of star 1", level.threshold1},
        {"The score of star 2", level.threshold2},
        {"The score of star 3", level.threshold3},
    };
    // Only a compressor shows its descent: any other mode keeps it as it was, unread.
    if (level.type == LevelVO::COMPRESSOR)
        values.insert(values.begin() + 1, {"The Compressor's descent speed", level.downSpeed, true});
    for (std::size_t rate = 0; rate < std::min(RATE_NAMES.size(), level.specialRates.size()); ++rate)
        values.push_back({fmt::format("The {} rate", RATE_NAMES[rate]), level.specialRates[rate]});

    for (const Value& value : values) {
        const std::optional<double> number = parseNumber(value.text);
        if (!number)
            return value.name + " is not a number.";
        if (value.mustBePositive && *number <= 0)
            return value.name + " must be above 0.";
    }
    return std::nullopt;
}

} // namespace vuzido::admin::LevelCheck
