/// The board objects of the running level, for code outside the mode. All are null outside the game page.
#pragma once

namespace vuzido {

class DiamondGrid;
class Handler;
class QJXGridRenderer;
class QJXLauncher;

struct Locator final {
    Locator() = delete;

    static inline Handler* HANDLER = nullptr;
    static inline DiamondGrid* GRID = nullptr;
    static inline QJXGridRenderer* RENDERER = nullptr;
    static inline QJXLauncher* LAUNCHER = nullptr;

    static void clear() {
        HANDLER = nullptr;
        GRID = nullptr;
        RENDERER = nullptr;
        LAUNCHER = nullptr;
    }
};

} // namespace vuzido
