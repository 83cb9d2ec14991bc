/// The fireworks of the popups.
#pragma once

#include "platform/display/particles/ParticleSystem.h"

namespace vuzido::ParticlesUtils {

/// The caller adds it to its display and starts it.
Ref<ParticleSystem> getFirework();
/// Moves the emitter; a colour becomes the particles' own from birth to death.
void init(ParticleSystem& system, double x, double y, std::optional<Color> color = std::nullopt);

} // namespace vuzido::ParticlesUtils
