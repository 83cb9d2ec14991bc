/// A font file, as outlines for lettering and as a subset for the game. Safe to share between threads.
#pragma once

#include "bake/support/Files.h"
#include "platform/runtime/Handle.h"

#include <hb.h>

namespace vuzido::bake {

struct Lettering {
    std::string text;
    double x = 0;
    double y = 0; ///< the middle of the capitals
    double size = 32;
    double anchor = 0.5; ///< the share of the width that lies left of x
    double fit = 0;      ///< the greatest width, if any: a longer text is condensed a little, then shrunk
    double spacing = 0;  ///< added between letters
    double arc = 0;      ///< the radius of an arch to stand on, if any; negative for a bowl
};

class Typeface final {
public:
    explicit Typeface(const fs::path& file);

    /// One line of text as SVG path data.
    std::string outline(const Lettering& lettering) const;

    /// A font file with only the Latin letters, punctuation and currency signs.
    std::string latinSubset() const;

private:
    Handle<hb_font_t, hb_font_destroy> _font;
};

} // namespace vuzido::bake
