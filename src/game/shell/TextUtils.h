/// The looks of text that screens share. Sizes of frames and fonts are pixels; blurs are design units.
#pragma once

#include "platform/display/text/TextField.h"

namespace vuzido::TextUtils {

/// The light-blue rim and dark-blue outline of titles.
TextFilters titleFilters(double blur = 8, double strength = 50, double bevelDistance = 4, bool applyScale = true);
/// A solid outline, `blur` / 2 thick.
GlowFilter outline(Rgb color, double blur);

/// The game's main face, centred, and shrinking to fit its frame.
TextFormat format(double size, Rgb color, TextFilters filters = {});

/// White, with the title filters unless others are given. It takes no touches.
Ref<TextField> title(std::string_view label, double width, double height, double size,
                     TextFilters filters = titleFilters());
/// A centred text that reads its label as HTML.
Ref<TextField> textRenderer(double width, double height, std::string_view label, std::string fontName, double size,
                            Rgb color = BLACK);

} // namespace vuzido::TextUtils
