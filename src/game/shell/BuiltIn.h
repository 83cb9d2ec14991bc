/// The resources of Embed as things to display. Each is read once a run, so equal pictures are drawn together.
#pragma once

#include "game/shell/Embed.h"
#include "platform/display/particles/ParticleSystem.h"

namespace vuzido::BuiltIn {

void registerFonts();
Texture texture(const Resource& picture);
Ref<ParticleSystem> particles(const Resource& definition, const Resource& picture);

} // namespace vuzido::BuiltIn
