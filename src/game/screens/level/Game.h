/// The page on which levels are played: the rest of the current scene, or of the tutorial, one after the other.
/// Set the world, scene, level and character on `User` before opening it.
#pragma once

#include "game/board/model/LevelConfig.h"
#include "game/data/LevelVO.h"
#include "game/screens/common/AppPage.h"

#include <deque>

namespace vuzido {

class LevelEndChain;
class RegularMode;

class Game final : public AppPage {
public:
    /// The action of nextLevel() that plays the level again.
    static constexpr std::string_view RETRY = "retry";

    /// The page shown, if it is this one.
    static Game* current();

    void show(const ScreenParams& params) override;
    void destroy() override;

    /// Goes on after a level, or replays it with the colours that it had.
    void nextLevel(std::string_view action = "");
    /// Holds the board's descent for `tempo` milliseconds.
    void pauseCompressor(int tempo);

    /// Null while the page is loading.
    RegularMode* mode() const { return _currentMode.get(); }
    /// The level being played.
    const LevelVO& level() const { return _currentStack.level; }

private:
    struct Entry {
        LevelVO level;
        Ref<LevelConfig> layout;
    };

    void construct() override;
    void onReady();
    void queueLevels();
    void listenToHud();

    void startLevel(bool retry);
    void announceLevel(bool descends);
    void leave();
    void togglePause();
    void onLevelEnd();

    std::deque<Entry> _modeStack;
    Entry _currentStack;
    Ref<RegularMode> _currentMode;
    Ref<LevelEndChain> _chain;
};

} // namespace vuzido
