/// The program's typefaces by name.
///
///     Fonts::setDefault(regularBytes, boldBytes);   // for every unknown name, and for glyphs that a face lacks
///     Fonts::add("JandaManatee", bytes);
///
/// The bytes are TrueType files of our own that last as long as the program.
#pragma once

#include "platform/display/text/Font.h"

#include <map>
#include <string>

namespace vuzido {

class Fonts final {
public:
    static void add(std::string name, std::string_view file);
    static void setDefault(std::string_view regularFile, std::string_view boldFile);

    /// Null only when no face at all has been given.
    static const Font* find(std::string_view name, bool bold = false);
    static const Font* fallback(bool bold = false);

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _named;
    std::unique_ptr<Font> _regular;
    std::unique_ptr<Font> _bold;
};

} // namespace vuzido
