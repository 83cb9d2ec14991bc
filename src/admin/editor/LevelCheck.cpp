#include "admin/editor/LevelCheck.h"

#include "game/data/BubbleType.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace vuzido::admin::LevelCheck {

namespace {

struct Value {
    /// The attribute, which is not checked when the level lacks it: the game then plays its own default.
    std::string_view attribute;
    std::string name;
    std::string_view text;
    bool mustBePositive = false;
    /// The room of its field; none for a field without a limit.
    std::size_t characters = 0;
};

/// The codes that the game puts on its board, or draws one for.
bool isKnownCode(char32_t code) {
    using namespace BubbleType;
    constexpr char OTHERS[] = {EMPTY, FIXED, UNKNOWN, RANDOM_COLOR, SPECIAL_LAVA};
    const char ascii = static_cast<char>(code);
    return code < 0x80 && (isIn(LAUNCHABLE, ascii) || isObstacle(ascii) || isIn({OTHERS, std::size(OTHERS)}, ascii));
}

/// An anchor alone would vanish at once: the level would be won before the first shot.
bool isBubble(char32_t code) {
    return code != BubbleType::EMPTY && code != BubbleType::FIXED;
}

/// A character as a designer can tell it apart: blanks by name, and a letter beyond ASCII with its number, since "１"
/// looks like "1".
std::string describe(char32_t character) {
    switch (character) {
    case U' ': return "a space";
    case U'\t': return "a tab";
    case U'\n': return "a line break";
    default: break;
    }
    if (character < U' ' || character == 0x7F)
        return fmt::format("the control character U+{:04X}", static_cast<std::uint32_t>(character));
    const std::string shown = fmt::format("\"{}\"", encodeUtf8(std::u32string(1, character)));
    return character < 0x80 ? shown : fmt::format("{} (U+{:04X})", shown, static_cast<std::uint32_t>(character));
}

std::optional<std::string> findLayoutFault(std::string_view layout) {
    const std::u32string codes = decodeUtf8(layout);
    for (std::size_t cell = 0; cell < codes.size(); ++cell) {
        if (!isKnownCode(codes[cell])) {
            return fmt::format("The cell in row {}, column {} holds {}, which is no code of the game.", cell / 10 + 1,
                               cell % 10 + 1, describe(codes[cell]));
        }
    }
    if (std::none_of(codes.begin(), codes.end(), isBubble))
        return "The layout holds no bubble: the level would be won at once.";
    return std::nullopt;
}

} // namespace

std::optional<std::string> findFault(const LevelRecord& level) {
    if (level.type.empty() && !level.absent.contains("type"))
        return "Choose a mode.";

    std::vector<Value> values{
        {"speed", "The speed", level.speed, true, SPEED_CHARACTERS},
        {"star1", "The score of star 1", level.threshold1},
        {"star2", "The score of star 2", level.threshold2},
        {"star3", "The score of star 3", level.threshold3},
    };
    // Only a compressor shows its descent: any other mode keeps it as it was, unread.
    if (level.type == LevelVO::COMPRESSOR)
        values.insert(values.begin() + 1,
                      {"downSpeed", "The Compressor's descent speed", level.downSpeed, true, DOWN_SPEED_CHARACTERS});
    for (std::size_t rate = 0; rate < std::min(RATE_NAMES.size(), level.specialRates.size()); ++rate)
        values.push_back({"special", fmt::format("The {} rate", RATE_NAMES[rate]), level.specialRates[rate]});

    for (const Value& value : values) {
        if (level.absent.contains(std::string(value.attribute)))
            continue;
        if (value.characters && decodeUtf8(value.text).size() > value.characters) {
            return fmt::format("{} \"{}\" is longer than its field's {} characters.", value.name, value.text,
                               value.characters);
        }
        const std::optional<double> number = parseNumber(value.text);
        if (!number)
            return value.name + " is not a number.";
        if (value.mustBePositive && *number <= 0)
            return value.name + " must be above 0.";
    }
    return findLayoutFault(level.data);
}

} // namespace vuzido::admin::LevelCheck
