/*
 * Plays pointing gestures by tweening the position, turn and scale of one picture, whose pivot is
 * its fingertip. Each gesture starts with pointAt(), which drops the running tweens and sets the
 * starting pose. That also ends the endless ones, since each leg of shuttle() is started by the
 * end of the last.
 */
#include "game/play/tutorial/Finger.h"

#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "game/shell/Scale.h"
#include "platform/runtime/Tween.h"

#include <numbers>

namespace vuzido {
namespace {

constexpr Point TIP{40, 8};
constexpr double DOWNWARDS = std::numbers::pi;
constexpr double MOVE_SECONDS = 1;
constexpr double PRESS_DEPTH = 0.1;
constexpr double WIGGLE_REACH = 10;

} // namespace

Finger::Finger() : Image(Atlas::getCommonTexture("tutorial/main_gauche_a")) {
    touchable = false;
    visible = false;
    pivotX = TIP.x;
    pivotY = TIP.y;
}

void Finger::hide() {
    Tweens::remove(*this);
    visible = false;
}

void Finger::pointAt(Point at, double angle) {
    Tweens::remove(*this);
    Scale::basedOnWidth(*this);
    setPosition(at);
    rotation = angle;
    visible = true;
}

void Finger::pulse(Point at) {
    pointAt(at, DOWNWARDS);
    tween(*this, MOVE_SECONDS).delay(MOVE_SECONDS).scale(*this, scaleX - PRESS_DEPTH);
    // Both targets are worked out now, before the press begins. From a scale of 0.8 the finger
    // shrinks to 0.7 between 1 s and 2 s, and is back at 0.8 by 3 s.
    tween(*this, MOVE_SECONDS).delay(2 * MOVE_SECONDS).scale(*this, scaleX);
}

void Finger::slide(Point from, Point to, double restSeconds) {
    pointAt(from);
    tween(*this, MOVE_SECONDS).delay(restSeconds).to(x, to.x).to(y, to.y).to(rotation, DOWNWARDS);
}

void Finger::wiggle(Point at) {
    pointAt(at);
    shuttle(at + Point{1, 1} * asw(WIGGLE_REACH), at, Ease::Linear);
}

void Finger::swipe() {
    const double level = aw() * 3 / 4;
    pointAt({ah() / 2, level});
    // The first leg starts from the middle and covers a quarter of ah(); later legs cover half of
    // it in the same second.
    shuttle({ah() * 3 / 4, level}, {ah() / 4, level}, Ease::OutQuad);
}

void Finger::shuttle(Point there, Point back, Ease ease) {
    tween(*this, MOVE_SECONDS).to(x, there.x).to(y, there.y).ease(ease).onEnd(*this, [this, there, back, ease] {
        shuttle(back, there, ease);
    });
}

} // namespace vuzido
