/// The machine's fonts on the desktop and in the headless host: fontconfig finds a face for each character, HarfBuzz
/// shapes the word and FreeType draws it, colour emoji included.
///
///     SystemFonts& fonts = nativeFonts();
///
/// There is one for the whole process, so that the faces it opened serve every host that runs in it.
#pragma once

#include "platform/runtime/host/SystemFonts.h"

namespace vuzido {

SystemFonts& nativeFonts();

} // namespace vuzido
