/// The machine's own typefaces, for the characters that the program's faces lack: names in any script, emoji.
///
///     if (SystemFonts* fonts = host().systemFonts(); fonts && fonts->has(U'Д')) {
///         const auto word = fonts->shape(U"Дмитрий", false, false);   // joined and measured as the machine does
///         word->draw(0, 7, 24, {0, 20}, 0xFFFFFF, ink);
///     }
///
/// A run is a few characters of one line that read as a word, all in one direction. The machine picks a face for each
/// reader's character, joins them, and draws them in its own colours where the face has some (emoji) and in the text's
/// colour elsewhere.
#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/host/Picture.h"

#include <memory>
#include <string_view>

namespace vuzido {

/// Premultiplied pixels, and where their top left pixel lies.
struct PlacedBitmap {
    int left = 0;
    int top = 0;
    Bitmap bitmap;
};

class ShapedRun {
public:
    virtual ~ShapedRun() = default;

    /// Each character's share of the run's width, in ems, in the order that it was given.
    std::vector<double> advances;
    bool rightToLeft = false;

    /// The characters from `first` to `end`, `size` pixels to the em, with the left end of their baseline at
    /// `origin`, in pixels.
    virtual void draw(std::size_t first, std::size_t end, double size, Point origin, std::uint32_t rgb,
                      PlacedBitmap& ink) const = 0;
};

class SystemFonts {
public:
    virtual ~SystemFonts() = default;

    /// Whether some face of the machine's draws the character.
    virtual bool has(char32_t character) = 0;
    /// `rightToLeft` as the bidirectional algorithm found for the run.
    virtual std::shared_ptr<const ShapedRun> shape(std::u32string_view characters, bool bold, bool rightToLeft) = 0;
};

} // namespace vuzido
