/// The order of mixed text: which characters read from the right, and in what order a line shows them, by the
/// Unicode bidirectional algorithm.
///
///     Bidi order(U"Ali محمد 42");
///     order.rightToLeft(5);            // true: an Arabic letter
///     order.visual(0, 11);             // the indices from the left end of the line to its right end
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

class Bidi final {
public:
    /// Each line break ends a paragraph, and each paragraph takes its direction from its first strong letter.
    explicit Bidi(std::u32string_view text);

    /// An embedding, an override or an isolate, or the end of one: what reorders the text that follows it.
    static bool opensOrCloses(char32_t character) {
        return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    }
    /// Those, and the marks that only lend a direction: none of them shows.
    static bool steers(char32_t character) {
        return opensOrCloses(character) || character == 0x061C || character == 0x200E || character == 0x200F;
    }

    bool rightToLeft(std::size_t index) const { return _levels.at(index) % 2 == 1; }
    /// The character as it shows: a bracket or another paired sign turns to face the other way in right-to-left text,
    /// so that "(42)" still holds its number between its brackets.
    char32_t shown(std::size_t index) const { return _shown.at(index); }
    /// Whether the paragraph that holds the character reads from the right.
    bool paragraphRightToLeft(std::size_t index) const { return _paragraphRightToLeft.at(index); }
    /// The characters from `first` to `end`, one line of a paragraph, from the left end to the right.
    std::vector<std::size_t> visual(std::size_t first, std::size_t end) const;

private:
    std::u32string _shown;
    std::vector<std::uint32_t> _types;
    std::vector<signed char> _levels;
    std::vector<bool> _paragraphRightToLeft;
};

} // namespace vuzido
