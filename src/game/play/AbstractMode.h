/// The stage on which levels are played, apart from their rules: the board's layers and objects, the touch catcher,
/// the character and the time meter. Its origin is that of the board coordinates.
///
/// The game page makes one for each visit, and for each level calls init() and start(). Event::COMPLETE says that the
/// level has ended, and win() how.
#pragma once

#include "game/board/input/Handler.h"
#include "game/board/view/QJXLauncher.h"
#include "game/data/LevelVO.h"

namespace vuzido {

class Borders;
class Character;
class Meter;
class Shooter;

class AbstractMode : public Sprite {
public:
    ~AbstractMode() override;

    /// Builds a level's board. `Config::CURRENT_MODE` and `User::compressorSpeed` must be the level's by then.
    virtual void init(Ref<LevelConfig> layout, const LevelVO& level) = 0;
    /// Puts the mode on the screen, and keeps the touch catcher over all of it.
    void place(Point origin);
    /// Begins play, after the level's cut scene if there is one to show.
    void start();
    virtual void pauseResume();

    /// Holds the timed descent for `tempo` milliseconds, in place of any stop that is running.
    void stopCompressorEffect(int tempo);
    void onEndCompressorStop();

    /// Writes the board as it stands back into the level's layout.
    void updateConfig() const { _grid.writeCurrentGridToConfig(); }

    const DiamondGrid& grid() const { return _grid; }
    bool running() const { return _running; }
    bool paused() const { return _paused; }
    bool win() const { return _win; }

    void destroy() { removeFromParent(true); }
    void dispose() override;

protected:
    AbstractMode();

    /// Play begins.
    virtual void begin();
    /// One frame of play.
    virtual void step() = 0;
    virtual void endLevel(bool won);

    DiamondGrid _grid;
    Ref<QJXGridRenderer> _renderer;
    Ref<Launcher> _launcher;
    Ref<QJXLauncher> _graphicLauncher;
    Ref<Shooter> _shooter;
    /// For the ball and for falling bubbles, in the grid's pixels.
    Ref<Sprite> _floatingBubbles;
    Ref<Borders> _borders;
    Ref<Handler> _handler;
    Ref<Character> _character;

private:
    void buildBoard();
    void buildQJXSkin();
    void playCutScene(const CutSceneVO& cutScene);
    void showBoard(bool shown);
    void leaveLocator() const;

    Ref<Sprite> _boardContainer;
    Ref<DisplayObject> _lossLine;
    /// The darkness out of which a descending board comes.
    Ref<Image> _topShade;
    Ref<Meter> _timeMeter;
    bool _running = false;
    bool _paused = false;
    bool _win = false;
    bool _cutSceneDone = false;
};

} // namespace vuzido
