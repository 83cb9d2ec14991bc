/// The browser's fonts, through web/host/fonts.js: the page measures and draws the words that the program's faces
/// cannot, so no font file comes with the program.
#pragma once

#include "platform/runtime/host/SystemFonts.h"

namespace vuzido {

class WebFonts final : public SystemFonts {
public:
    /// The browser always draws something, a box at worst.
    bool has(char32_t character) override { return character >= U' '; }
    std::shared_ptr<const ShapedRun> shape(std::u32string_view characters, bool bold, bool rightToLeft) override;
};

} // namespace vuzido
