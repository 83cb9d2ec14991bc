/*
 * Copies a layout, replaces its unknown codes by drawn regular colours, and counts its rows.
 */
#include "game/board/model/LevelConfig.h"

#include "game/data/BubbleType.h"
#include "game/data/Config.h"
#include "game/data/MemoryTracker.h"
#include "game/data/RandomManager.h"
#include "platform/logger/Log.h"

namespace vuzido {

LevelConfig::LevelConfig(std::string_view layout, std::string_view label) {
    MemoryTracker::track(*this, fmt::format("LevelConfig {}", label));
    update(layout);
}

void LevelConfig::update(std::string_view layout) {
    lvl = layout;
    for (char& code : lvl) {
        if (code == BubbleType::UNKNOWN) {
            code = RandomManager::array(BubbleType::REGULAR);
        }
    }
    // Rounds up, so that a last row cut short still counts: at ten codes a row, 25 codes give 34 /
    // 10 = 3 rows.
    totalLines = (static_cast<int>(lvl.size()) + Config::GRID_COLS - 1) / Config::GRID_COLS;
    log(*this, "{} rows", totalLines);
}

} // namespace vuzido
