/*
 * Makes one star for each level that Unlocking reports and sends them from a common start to their
 * places on the ring. A touch on a star goes out through `chosen` with the level's index. A scene
 * without levels leaves the ring empty, which Map and MapTutorial both check for.
 */
#include "game/screens/map/LevelCircle.h"

#include "game/screens/map/Unlocking.h"
#include "game/shell/ST.h"
#include "platform/runtime/Tween.h"

#include <cmath>
#include <numbers>

namespace vuzido {

namespace {

constexpr double RADIUS = 260, STAR_SCALE = 0.9;
/// What a star needs between its middle and the edge of a narrow screen.
constexpr double EDGE_ROOM = 68;

} // namespace

LevelCircle::LevelCircle(int world, int scene, Point start) {
    for (const auto& access : Unlocking::levelsOf(world, scene)) {
        // The stars are the sole children so far, so the child count is the next level's index,
        // from 0.
        _stars.push_back(add<SlotLevel>(numChildren(), access.stars, access.locked));
    }
    // This needs a second loop, as placeOf divides the circle by the final number of stars.
    for (const auto& star : _stars) {
        const Point place = placeOf(star->level());
        star->setScale(asw(STAR_SCALE));
        star->setPosition(start);
        star->onTouchEnded(*this, [this, level = star->level()] { chosen.emit(level); });
        tween(*star, SPREAD_SECONDS).to(star->x, place.x).to(star->y, place.y).ease(Ease::Linear);
    }
}

Point LevelCircle::placeOf(int level) const {
    const double radius = std::min(asw(RADIUS), ah() / 2 - asw(EDGE_ROOM));
    // Of 8 stars, level 2 gets a quarter turn: sine 1 and cosine 0 put it straight to the right of
    // the middle.
    const double angle = 2 * std::numbers::pi * level / static_cast<double>(_stars.size());
    return ST::screen().center() + Point{std::sin(angle), -std::cos(angle)} * radius;
}

} // namespace vuzido
