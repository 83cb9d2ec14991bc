/*
 * Stacks two pictures of one texture and turns them a little on each frame, so their speed follows
 * the frame rate.
 */
#include "game/screens/common/LightBurst.h"

#include "game/shell/Layout.h"
#include "platform/runtime/Clock.h"

namespace vuzido {
namespace {

struct Wheel {
    double alpha;
    double radiansAFrame;
};

// Opposite signs make them turn against each other. At 0.01 radians a frame, a full turn takes
// about 628 frames.
constexpr Wheel WHEELS[] = {{0.5, 0.01}, {1, -0.005}};

} // namespace

LightBurst::LightBurst(BurstColor color, Rgb tint) {
    touchable = false;
    for (const Wheel& wheel : WHEELS) {
        Image& light = *Layout::picture(*this, color == BurstColor::Yellow ? "Brust" : "gems_shop/White_Brust");
        light.centerPivot();
        light.alpha = wheel.alpha;
        light.color = tint;
        everyFrame(light, [&light, &wheel] { light.rotation += wheel.radiansAFrame; });
    }
}

} // namespace vuzido
