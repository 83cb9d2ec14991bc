/// The order of mixed text: which characters read from the right, and in what order a line shows them, by the
/// Unicode bidirectional algorithm.
///
///     Bidi order(U"Ali محمد 42");
///     order.rightToLeft(5);            // true: an Arabic letter
///     order.visual(0, 11);             // the indices from the left end of the line to its right end
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vuzido {

class Bidi final {
public:
    /// Each line break ends a paragraph, and each paragraph takes its direction from its first strong letter.
    explicit Bidi(std::u32string_view text);

    bool rightToLeft(std::size_t index) const { return _levels.at(index) % 2 == 1; }
    /// Whether the paragraph that holds the character reads from the right.
    bool paragraphRightToLeft(std::size_t index) const { return _paragraphRightToLeft.at(index); }
    /// The characters from `first` to `end`, one line of a paragraph, from the left end to the right.
    std::vector<std::size_t> visual(std::size_t first, std::size_t end) const;

private:
    std::vector<std::uint32_t> _types;
    std::vector<signed char> _levels;
    std::vector<bool> _paragraphRightToLeft;
};

} // namespace vuzido
