/// Reads a text into characters that each know their colour and weight, following its tags when it is HTML.
#pragma once

#include "platform/display/text/TextFormat.h"

namespace vuzido {

struct StyledCharacter {
    char32_t character;
    Rgb color;
    bool bold;
};

/// Unknown tags are skipped.
std::vector<StyledCharacter> readMarkup(std::string_view text, const TextFormat& format);

} // namespace vuzido
