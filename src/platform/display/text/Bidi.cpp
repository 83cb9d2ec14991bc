/*
 * Works out the direction of each character once, paragraph by paragraph, in the constructor, and
 * keeps the types and levels so that visual() can order any line later, wherever the text is
 * wrapped. Both use FriBidi, and both fall back to written order if it fails.
 */
#include "platform/display/text/Bidi.h"

#include <fribidi.h>

#include <numeric>

namespace vuzido {

namespace {

bool endsParagraph(char32_t character) {
    return character == U'\n' || character == U'\r';
}

} // namespace

Bidi::Bidi(std::u32string_view text)
    : _shown(text), _types(text.size()), _levels(text.size()), _paragraphRightToLeft(text.size()) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    for (std::size_t first = 0; first < text.size();) {
        std::size_t end = first;
        while (end < text.size() && !endsParagraph(text[end])) {
            ++end;
        }
        // A break belongs to the paragraph it ends; the minimum covers a last one without a break.
        // "ab\ncd" splits into 0 to 3 and 3 to 5.
        end = std::min(end + 1, text.size());
        const auto length = static_cast<FriBidiStrIndex>(end - first);
        FriBidiCharType* types = &_types[first];
        std::vector<FriBidiBracketType> brackets(end - first);
        fribidi_get_bidi_types(characters + first, length, types);
        fribidi_get_bracket_types(characters + first, length, types, brackets.data());
        // Goes in as neutral, which asks for detection, and comes back as the direction found.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // Zero means failure; level 0 then makes the paragraph read from the left.
        if (fribidi_get_par_embedding_levels_ex(types, brackets.data(), length, &direction, &_levels[first]) == 0) {
            std::fill(_levels.begin() + static_cast<std::ptrdiff_t>(first),
                      _levels.begin() + static_cast<std::ptrdiff_t>(end), 0);
        }
        std::fill(_paragraphRightToLeft.begin() + static_cast<std::ptrdiff_t>(first),
                  _paragraphRightToLeft.begin() + static_cast<std::ptrdiff_t>(end), FRIBIDI_IS_RTL(direction));
        first = end;
    }
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        // Mirroring needs the finished levels: odd ones read from the right.
        if (FriBidiChar mirror = 0; rightToLeft(i) && fribidi_get_mirror_char(_shown[i], &mirror)) {
            _shown[i] = mirror;
        }
    }
}

std::vector<std::size_t> Bidi::visual(std::size_t first, std::size_t end) const {
    const auto from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(end);
    std::vector<FriBidiStrIndex> map(end - first);
    // FriBidi permutes the map it is given, so starting it at `first` yields indices into the
    // whole text. A line from 3 to 6, all right-to-left, gives 5, 4, 3.
    std::iota(map.begin(), map.end(), static_cast<FriBidiStrIndex>(first));
    // An empty line at the very end of the text has no type to point at.
    if (first < end) {
        // Reordering resets the levels of the blanks that end the line, which concerns this line alone.
        std::vector<FriBidiLevel> levels(_levels.begin() + from, _levels.begin() + to);
        const FriBidiLevel reordered = fribidi_reorder_line(
            FRIBIDI_FLAGS_DEFAULT, &_types[first], static_cast<FriBidiStrIndex>(end - first), 0,
            paragraphRightToLeft(first) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, levels.data(), nullptr, map.data());
        // Only when memory runs out: the line then shows in the order it was written.
        if (reordered == 0) {
            std::iota(map.begin(), map.end(), static_cast<FriBidiStrIndex>(first));
        }
    }
    return {map.begin(), map.end()};
}

} // namespace vuzido
