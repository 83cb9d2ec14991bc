/// How a text looks.
#pragma once

#include "platform/display/Filters.h"

#include <string>

namespace vuzido {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font = "_sans"; ///< A name given to Fonts::add; any other name gives the default face.
    double size = 12;
    Rgb color = BLACK;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = true;
    /// Makes the size smaller until the text fits its frame without breaking a word.
    bool shrinkToFit = false;
    /// Reads `<font color="#rrggbb">`, `<b>`, `<br />` and character entities. Escape outside texts with Xml::escape.
    bool html = false;
    TextFilters filters;

    bool operator==(const TextFormat&) const = default;
};

} // namespace vuzido
