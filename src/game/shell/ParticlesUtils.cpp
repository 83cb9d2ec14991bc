/*
 * Builds a firework from an embedded particle design, and gives a system its place and colour.
 */
#include "game/shell/ParticlesUtils.h"

#include "game/shell/BuiltIn.h"
#include "game/shell/ST.h"

namespace vuzido {

Ref<ParticleSystem> ParticlesUtils::getFirework() {
    // Small and quick enough to read as sparks, not as a blot.
    constexpr double SIZE = 0.3;
    constexpr double SPEED = 1.6;
    auto firework = BuiltIn::particles(Embed::P_POP_PEX, Embed::P_LIGHTNING_TEX);
    // The design's own values are scaled, not replaced: a start size of 10 at a screen factor of 2
    // becomes 10 * 0.3 * 2 = 6.
    firework->config.startSize.value *= asw(SIZE);
    firework->config.endSize.value *= asw(SIZE);
    firework->config.speed.value *= asw(SPEED);
    return firework;
}

void ParticlesUtils::init(ParticleSystem& system, double x, double y, std::optional<Color> color) {
    system.emitter = {x, y};
    if (color) {
        // The alpha passed in is ignored.
        color->alpha = 1;
        system.config.startColor = system.config.endColor = *color;
    }
}

} // namespace vuzido
