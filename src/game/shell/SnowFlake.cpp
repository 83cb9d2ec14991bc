/*
 * Gives a random confetti picture random motion within an area, then moves it once a frame until
 * it drops out below and starts again above the top.
 */
#include "game/shell/SnowFlake.h"

#include "game/data/Config.h"
#include "game/data/MemoryTracker.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

#include <cmath>

namespace vuzido {

SnowFlake::SnowFlake()
    : Image(Atlas::getCommonTexture("confetti/" + std::string(randomSource().pick(Config::CONFETTI)))) {
    MemoryTracker::track(*this, "SnowFlake");
    centerPivot();
    touchable = false;
}

void SnowFlake::setInitialProperties(double areaWidth, double areaHeight) {
    Random& random = randomSource();
    _area = {areaWidth, areaHeight};
    // The first number is no sideways speed but the step of the sway's phase, in radians a frame:
    // at 0.1, a full swing takes about 63 frames.
    _speed = {random.between(0.05, 0.15), random.between(0.1, 3.1)};
    _sway = random.between(0.1, 2.1);
    setScale(random.between(0.01, 1.01) * ST::scaleH());
    _spin = random.number();
    // The cap makes a draw of 1.3 fully opaque, while 0.7 stays as it is.
    alpha = std::min(random.between(0.5, 1.5), 1.0);
    x = _phase = random.between(0, areaWidth);
    y = random.between(0, areaHeight);

    // Ends the earlier frame handler, so that a second call does not make the flake fall twice a
    // frame.
    release();
    everyFrame(*this, [this] { fall(); });
}

void SnowFlake::fall() {
    constexpr double ABOVE_TOP = 10;
    _phase += _speed.x;
    x += _sway * std::cos(_phase);
    y += _speed.y;
    rotation += _spin;
    if (y - height() > _area.y) {
        setPosition(randomSource().between(0, _area.x), -ABOVE_TOP - height());
    }
}

} // namespace vuzido
