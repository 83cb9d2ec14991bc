/*
 * Shapes and draws words by asking the page's `fonts` service. Shaping measures the word once and
 * keeps its advances; drawing asks for a slice of it at a given size and origin, then brings the
 * pixels back into the program's bitmap. The run keeps its own characters, since it can outlive
 * the view it was made from.
 */
#include "platform/hosts/web/WebFonts.h"

#include "platform/hosts/web/Script.h"
#include "platform/runtime/Strings.h"

#include <fmt/format.h>

namespace vuzido {

namespace {

class PageRun final : public ShapedRun {
public:
    PageRun(std::u32string_view characters, bool bold, bool inReverse) : _characters(characters), _bold(bold) {
        const Script measured = pageService("fonts").call<Script>("measure", encodeUtf8(characters), bold, inReverse);
        advances = emscripten::vecFromJSArray<double>(measured);
        rightToLeft = inReverse;
    }

    void draw(std::size_t first, std::size_t end, double size, Point origin, std::uint32_t rgb,
              PlacedBitmap& ink) const override {
        // `first` and `end` count characters, not UTF-8 bytes, so the slice is cut before it is
        // encoded.
        const std::string word = encodeUtf8(_characters.substr(first, end - first));
        const auto box = emscripten::vecFromJSArray<int>(pageService("fonts").call<Script>(
            "draw", word, _bold, rightToLeft, size, origin.x, origin.y, fmt::format("#{:06x}", rgb & 0xFFFFFF)));
        ink.left = box.at(0);
        ink.top = box.at(1);
        Bitmap& bitmap = ink.bitmap;
        bitmap = {box.at(2), box.at(3), {}};
        // Four bytes per pixel. `take` gets a view of this memory, so it must have its full size
        // before that call.
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4);
        pageService("fonts").call<void>(
            "take", Script(emscripten::typed_memory_view(bitmap.pixels.size(), bitmap.pixels.data())));
        // The canvas gives its colours straight; the texts' pixels are premultiplied.
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
            const unsigned alpha = bitmap.pixels[i + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest: colour 200 at alpha 128 gives (25600 + 127) /
                // 255 = 100. Alpha 0 gives 0, and alpha 255 leaves the colour unchanged.
                bitmap.pixels[i + c] = static_cast<std::uint8_t>((bitmap.pixels[i + c] * alpha + 127) / 255);
            }
        }
    }

private:
    std::u32string _characters;
    bool _bold;
};

} // namespace

std::shared_ptr<const ShapedRun> WebFonts::shape(std::u32string_view characters, bool bold, bool rightToLeft) {
    return std::make_shared<PageRun>(characters, bold, rightToLeft);
}

} // namespace vuzido
