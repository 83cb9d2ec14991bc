/// Turns one texture of a source into plain SVG: templates called, expressions calculated, lettering outlined, parts
/// posed, props fetched. The result holds only the definitions that it uses, so it changes only if the picture does.
#pragma once

#include "bake/svg/Sheet.h"

namespace vuzido::bake {

std::string expand(Library& library, const TextureSource& texture);

} // namespace vuzido::bake
