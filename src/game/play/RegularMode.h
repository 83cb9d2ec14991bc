/// Plays a level, frame by frame: aims, fires, lands and scores the ball, lowers the board, and finds the win or the
/// loss. The rules themselves are in game/board; this is where they meet the player, the sprites and the HUD.
#pragma once

#include "game/board/model/Flight.h"
#include "game/board/rules/DestroyerManager.h"
#include "game/board/rules/GridFaller.h"
#include "game/board/rules/Scoring.h"
#include "game/board/rules/SwitchManager.h"
#include "game/play/AbstractMode.h"

namespace vuzido {

class FlyingBall;
class KeyboardControl;

class RegularMode final : public AbstractMode {
public:
    RegularMode();

    void init(Ref<LevelConfig> layout, const LevelVO& level) override;
    void pauseResume() override;
    void dispose() override;

    /// The shot that this aim, in radians, would make on the board as it stands.
    Flight flightAt(double angle) const { return {_grid, _fixOnTop, _launcher->muzzle(angle), angle}; }
    /// The screen point to touch for that aim.
    Point touchPointFor(double angle) const;
    int combo() const { return _scoring.combo(); }

private:
    void begin() override;
    void step() override;
    void endLevel(bool won) override;

    void offerItems();
    void loadTreasure();
    void aim();
    void guideAim();
    void checkWin();
    void onTouch(const Touch& touch);

    void launchBall();
    void moveBall();
    void discardBall();
    void fixCurrentBall();
    void activate(const Activation& activation, int powerLevel);
    void score(const Landing& landing, char shotCode, int wallRebounds);
    void showClearing(const Clearing& clearing);
    void onGridDown();

    Ref<GridFaller> _faller;
    Ref<FlyingBall> _currentBall;
    Ref<KeyboardControl> _controler;
    SwitchManager _frost{_grid};
    Scoring _scoring;
    bool _fixOnTop = true;
    int _lastGridIndex = 0;
    bool _secondShootSound = false;
};

} // namespace vuzido
