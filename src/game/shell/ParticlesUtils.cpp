#include "game/shell/ParticlesUtils.h"

#include "game/shell/BuiltIn.h"
#include "game/shell/ST.h"

namespace vuzido {

Ref<ParticleSystem> ParticlesUtils::getFirework() {
    constexpr double SIZE = 0.5;
    auto firework = BuiltIn::particles(Embed::P_POP_PEX, Embed::P_LIGHTNING_TEX);
    firework->config.startSize.value *= asw(SIZE);
    firework->config.endSize.value *= asw(SIZE);
    return firework;
}

void ParticlesUtils::init(ParticleSystem& system, double x, double y, std::optional<Color> color) {
    system.emitter = {x, y};
    if (color) {
        color->alpha = 1;
        system.config.startColor = system.config.endColor = *color;
    }
}

} // namespace vuzido
