/// The expressions that sources hold between braces: `cx="{width / 2 + 4 * wave(t)}"`, `fill="{darker(color, 0.3)}"`.
#pragma once

#include "bake/svg/Functions.h"
#include "bake/svg/Scope.h"

namespace vuzido::bake {

/// Gradients and filters that the expression makes are added to `definitions`.
Value evaluate(std::string_view expression, const Scope& scope, Definitions& definitions);

/// The text with every `{expression}` replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope, Definitions& definitions);

} // namespace vuzido::bake
