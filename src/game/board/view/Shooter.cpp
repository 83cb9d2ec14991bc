/*
 * Plots dots at even distances along a simulated shot, then paints them. trace() steps its own
 * copy of the flight and stores positions, tint and marching offset; draw() reads just what the
 * last trace() left behind.
 */
#include "game/board/view/Shooter.h"

#include "game/board/view/BubbleTint.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "platform/display/render/Painter.h"

namespace vuzido {

namespace {

constexpr int DOT_SPACING = 20;
/// The flattest shot across an empty board needs about half as many.
constexpr std::size_t MAX_DOTS = 160;
constexpr float DOT_WHITENESS = 0.7F;
/// The dots dwindle over the last few, so that marching ones do not blink out.
constexpr double TAPERED_DOTS = 3;

bool isInWallZone(Point point) {
    const double zone = Config::CELL_SIZE / 1.5;
    return point.x < zone || point.x > Config::GRID_COLS * Config::CELL_SIZE - zone;
}

} // namespace

Shooter::Shooter() : _dot(Atlas::getGameTexture("Aim dot")) {
    touchable = false;
    _dots.reserve(MAX_DOTS);
}

void Shooter::trace(Flight flight, char code, bool longGuide) {
    clear();
    _color = bubbleTint(code, DOT_WHITENESS);
    // Runs from 0 to 20, then wraps. At 20 the dots have moved one full spacing, onto the places
    // of their successors at 0.
    _march = longGuide ? 0 : (_march + 1) % (DOT_SPACING + 1);

    double toNextDot = asw(_march + DOT_SPACING);
    while (flight.state() == Flight::State::Flying) {
        const Point from = flight.position();
        flight.step();
        const Point stretch = flight.position() - from;
        const double length = stretch.length();
        // A step that touched a wall is dropped whole, so the short guide has no dot past the
        // first rebound.
        if (!longGuide && flight.wallRebounds() > 0) {
            return;
        }
        for (; toNextDot <= length; toNextDot += asw(DOT_SPACING)) {
            _dots.push_back(from + stretch * (toNextDot / length) - Point{0, Config::CELL_SIZE});
            if (_dots.size() == MAX_DOTS || (!longGuide && isInWallZone(_dots.back()))) {
                return;
            }
        }
        // Carries the rest over: with a spacing of 20 and dots at 30 and 50 in a step of 60, the
        // next falls 10 into the following step.
        toNextDot -= length;
    }
}

void Shooter::draw(Painter& painter) {
    const double marched = static_cast<double>(_march) / DOT_SPACING;
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        // With no march the last dot counts 1 and is drawn at about 0.73 of full size; the third
        // from last is full.
        const double fromEnd = static_cast<double>(_dots.size() - i) - marched;
        const double scale = ST::scaleW() * (0.6 + 0.4 * std::min(fromEnd / TAPERED_DOTS, 1.0));
        const Point corner = _dots[i] - Point{_dot.width(), _dot.height()} * (scale / 2);
        painter.texturedQuad(_dot, painter.matrix() * Matrix{scale, 0, 0, scale, corner.x, corner.y}, _color, false);
    }
}

} // namespace vuzido
