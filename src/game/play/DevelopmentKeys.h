/// Keys for trying things out: A to H load a special bubble, and 1 to 5 set the character's power level.
#pragma once

#include "game/board/input/KeyboardControl.h"

namespace vuzido {

class AbstractLauncher;

/// The keys are bound, and wait for start(). Null on a phone and in a release.
Ref<KeyboardControl> makeDevelopmentKeys(const Ref<AbstractLauncher>& launcher);

} // namespace vuzido
