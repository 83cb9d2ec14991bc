/*
 * Shows a value from 0 to 100 as a potion behind the glass, by changing the width of a clip
 * rectangle over an animation of full width. `_currentPourcent` is the truth and changes at once,
 * while a tween brings the rectangle after it. Code that must stop or empty the potion therefore
 * has to remove that tween.
 */
#include "game/play/hud/PowerMeter.h"

#include "game/shell/Atlas.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/Tween.h"

namespace vuzido {
namespace {

constexpr double FPS = 10;
constexpr double FILL_SECONDS = 2;
constexpr double EMPTY_WIDTH = 1;
/// The potion starts just behind the bottle's rim, so that the first fill already shows.
constexpr Point FILL_PLACE{62, 18};
constexpr Point GLOW_PLACE{5, -5};

} // namespace

PowerMeter::PowerMeter()
    : _glow(make<MovieClip>(Atlas::getGameTextures("Power meter animation/power meter glow"), FPS)) {
    // The glow is kept ready but not added here; glowEffect() puts it in behind the other pictures
    // and takes it out again.
    _glow->setPosition(GLOW_PLACE);
    add<Image>(Atlas::getGameTexture("Power meter Empty"));

    _fill = add<Sprite>();
    _fill->setPosition(FILL_PLACE);
    const auto potion = _fill->add<MovieClip>(Atlas::getGameTextures("Power meter animation/Power meter"), FPS);
    potion->play();
    _fullWidth = potion->width();
    _fill->clipRect = Rect{0, 0, EMPTY_WIDTH, potion->height()};

    add<Image>(Atlas::getGameTexture("Power meter animation/Green bottle"));
}

bool PowerMeter::update(double pourcent) {
    if (pourcent == _currentPourcent) {
        return false;
    }
    // isFull() tests for exact equality, so an overshoot must be cut: 98 + 5 becomes 100.
    _currentPourcent = std::min(pourcent, FULL);
    catchUp();
    return true;
}

void PowerMeter::catchUp() {
    // With a full width of 200, a value of 40 gives 80. At 0 the result is held at 1, the width of
    // an empty meter.
    const double target = std::max(_fullWidth * _currentPourcent / FULL, EMPTY_WIDTH);
    tween(*_fill, FILL_SECONDS).to(_fill->clipRect->width, target).ease(Ease::Linear);
}

void PowerMeter::empty() {
    // A tween left running would widen the potion again after it was emptied.
    Tweens::remove(*_fill);
    _currentPourcent = 0;
    _fill->clipRect->width = EMPTY_WIDTH;
}

void PowerMeter::glowEffect(bool state) {
    if (state) {
        addChildAt(_glow, 0);
        _glow->play();
    } else {
        _glow->stop();
        removeChild(*_glow);
    }
}

void PowerMeter::gameOver() {
    Tweens::remove(*_fill);
}

} // namespace vuzido
