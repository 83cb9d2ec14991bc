/// Boards for tests that need no display.
#pragma once

#include "driver/LevelDriver.h"
#include "game/board/model/Levels.h"
#include "game/data/RandomManager.h"
#include "game/shell/Application.h"
#include "support/BareHost.h"

#include <gmock/gmock.h>

namespace vuzido {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

class BoardTest : public testing::Test {
protected:
    BoardTest() {
        Config::reset();
        RandomManager::setSeed(42);
        useScreen(768, 1024);
    }

    static void useScreen(int shortSide, int longSide) {
        Application::IOS = false;
        Application::SCREEN_SCALE_FACTOR_W = longSide / 1024.0;
        Application::SCREEN_SCALE_FACTOR_H = shortSide / 768.0;
        Config::CELL_SIZE = 54 * 0.95 * Application::SCREEN_SCALE_FACTOR_W;
    }

    /// From its first rows; the rest of the twelve are empty.
    void build(const std::vector<std::string_view>& rows) { buildFrom(LevelDriver::rows(rows)); }

    void buildFrom(std::string_view layout) {
        grid.build(Levels::INIT_GRID(3, layout));
        grid.fixSupports();
    }

    /// Every cell of so many rows has this code.
    static std::string filled(int rows, char code) {
        std::string layout(rows * Config::GRID_COLS, code);
        for (int row = rows - 1; row >= 0; row -= 2) {
            layout[row * Config::GRID_COLS] = '0';
        }
        return layout;
    }

    BareHost host;
    DiamondGrid grid;
};

} // namespace vuzido
