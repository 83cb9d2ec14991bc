/*
 * Turns layout strings into LevelConfig objects. withColors settles the codes that depend on the
 * number of colours, and the LevelConfig constructor then draws for the unknown ones that are
 * left. The trial boards are strings put together row by row.
 */
#include "game/board/model/Levels.h"

#include "game/data/BubbleType.h"
#include "game/data/Config.h"
#include "platform/logger/Log.h"

namespace vuzido::Levels {

namespace {

constexpr std::size_t ROW = Config::GRID_COLS;

constexpr std::string_view CLEANER_PICTURE = "0333333333"
                                             "0000660000"
                                             "0011161100"
                                             "0111111110"
                                             "0111777111"
                                             "0111771110"
                                             "0011111110"
                                             "0001111000";

std::string withColors(std::string_view layout, int colors) {
    std::string drawn(layout);
    for (char& code : drawn) {
        if (code == BubbleType::RANDOM_COLOR) {
            code = BubbleType::RANDOM(colors);
        }
    }
    return drawn;
}

std::string emptyRows(std::size_t count) {
    return std::string(count * ROW, BubbleType::EMPTY);
}

} // namespace

Ref<LevelConfig> INIT_GRID(int colors, std::string_view data) {
    const std::string layout = withColors(data, colors);
    log("INIT_GRID : {} codes", layout.size());
    return make<LevelConfig>(layout, "INIT_GRID");
}

// 9 empty rows, 8 of picture and 3 empty ones make the twenty. The temporary string lives until
// INIT_GRID returns, so the view of it stays valid.
Ref<LevelConfig> CLEANER_LEVEL(int colors) {
    return INIT_GRID(colors, emptyRows(9).append(CLEANER_PICTURE).append(emptyRows(3)));
}

Ref<LevelConfig> COMPRESSOR_LEVEL(int colors) {
    return INIT_GRID(colors, std::string(60 * ROW, BubbleType::RANDOM_COLOR));
}

std::string buildRandomSeededGrid() {
    std::string pattern;
    for (int row = 0; row < 14; ++row) {
        // Row 3 is tested first, since it is odd too and would otherwise get the plain odd row.
        pattern += row == 3 ? "0XXXX4XXXX" : row % 2 == 1 ? "0XXXXXXXXX" : "XXXXXXXXXX";
    }
    std::string layout;
    // Five rounds of 14 rows make the seventy. withColors works on a copy, so the pattern still
    // has its random codes for the next round.
    for (const int colors : {5, 4, 3, 3, 3}) {
        layout += withColors(pattern, colors);
    }
    return layout.replace(0, ROW, ROW, BubbleType::MOON);
}

} // namespace vuzido::Levels
