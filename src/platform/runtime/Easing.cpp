/*
 * Maps linear progress to eased progress. eased() settles both ends itself and hands the longer
 * curves to a helper, which therefore sees only times between 0 and 1.
 */
#include "platform/runtime/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vuzido {

namespace {

/// One fall and three ever smaller hops, each a parabola around its own apex.
double bounce(double time) {
    struct Hop {
        double end, apex, height;
    };
    constexpr double SPAN = 2.75;
    // Each apex height makes neighbouring hops meet at 1. At time 0.5 the position is 1.375, in
    // the second hop: (-0.125)² + 0.75 = 0.765625.
    constexpr std::array<Hop, 4> HOPS{{{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {SPAN, 2.625, 0.984375}}};
    for (const Hop& hop : HOPS) {
        if (time * SPAN <= hop.end) {
            const double fromApex = time * SPAN - hop.apex;
            return fromApex * fromApex + hop.height;
        }
    }
    return 1;
}

double elastic(double time) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / PERIOD);
}

double back(double time) {
    constexpr double OVERSHOOT = 1.70158;
    const double left = time - 1;
    return 1 + left * left * ((OVERSHOOT + 1) * left + OVERSHOOT);
}

} // namespace

double eased(Ease ease, double time) {
    // The ends are pinned because a formula may miss them: OutExpo would finish at 1 - 2^-10,
    // about 0.999. Between them OutBack and OutElastic may exceed 1.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return time * (2 - time);
    case Ease::OutExpo: return 1 - std::exp2(-10 * time);
    case Ease::OutBack: return back(time);
    case Ease::OutBounce: return bounce(time);
    case Ease::OutElastic: return elastic(time);
    }
    return time;
}

} // namespace vuzido
