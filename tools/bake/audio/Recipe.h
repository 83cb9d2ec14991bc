#pragma once

/// A sound effect mixed from layers: gliding tones, swept noise and notes of real instruments.
/// docs/art.md has the notation.

#include "bake/audio/Statement.h"
#include "bake/audio/Waveform.h"

namespace vuzido::bake {

/// Throws std::runtime_error on the first mistake.
Waveform renderRecipe(const std::vector<Statement>& statements);

} // namespace vuzido::bake
