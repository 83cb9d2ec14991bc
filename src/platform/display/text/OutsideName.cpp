#include "platform/display/text/OutsideName.h"

#include "platform/display/text/Bidi.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace vuzido {

namespace {

constexpr char32_t FIRST_STRONG_ISOLATE = 0x2068, POP_DIRECTIONAL_ISOLATE = 0x2069, ELLIPSIS = 0x2026;
/// Reader's characters: no line of any screen holds more, and measuring more would only cost time.
constexpr std::size_t MAX_CHARACTERS = 200;
constexpr double TOLERANCE = 1e-6;

std::u32string isolated(std::u32string_view name) {
    return FIRST_STRONG_ISOLATE + std::u32string(name) + POP_DIRECTIONAL_ISOLATE;
}

/// Without what could reorder the sentence, and cut to what a line can hold.
std::u32string stripped(std::string_view name, std::vector<std::size_t>& cuts) {
    std::u32string kept = decodeUtf8(name);
    std::erase_if(kept, [](char32_t character) { return Bidi::opensOrCloses(character); });
    kept = composed(kept);
    const std::vector<bool> starts = characterStarts(kept);
    // The places where a reader's character starts, the end included.
    cuts.clear();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i]) {
            cuts.push_back(i);
        }
    }
    if (cuts.size() > MAX_CHARACTERS + 1) {
        kept.resize(cuts[MAX_CHARACTERS]);
        cuts.resize(MAX_CHARACTERS + 1);
        kept += ELLIPSIS;
    }
    return kept;
}

} // namespace

std::string outsideName(std::string_view name) {
    std::vector<std::size_t> cuts;
    return encodeUtf8(isolated(stripped(name, cuts)));
}

std::string outsideName(std::string_view name, const TextFormat& format, double width, std::string_view beside) {
    std::vector<std::size_t> cuts;
    const std::u32string kept = stripped(name, cuts);

    TextFormat plain = format;
    plain.html = plain.wordWrap = plain.shrinkToFit = false;
    const auto measure = [&plain](std::u32string_view text) {
        return TextLayout(encodeUtf8(text), plain, {}, {}).bounds().width;
    };
    const double room = width - measure(decodeUtf8(beside));
    if (measure(isolated(kept)) <= room + TOLERANCE) {
        return encodeUtf8(isolated(kept));
    }
    const auto shortened = [&kept](std::size_t end) {
        std::u32string part = kept.substr(0, end);
        while (!part.empty() && (part.back() == U' ' || part.back() == U'\t')) {
            part.pop_back();
        }
        return isolated(part + ELLIPSIS);
    };
    // The most characters that fit with the ellipsis; at least the first, so that something of the name shows.
    std::size_t fitting = 1, above = cuts.size() - 1;
    while (fitting + 1 < above) {
        const std::size_t middle = (fitting + above) / 2;
        (measure(shortened(cuts[middle])) <= room + TOLERANCE ? fitting : above) = middle;
    }
    return encodeUtf8(shortened(cuts[std::min(fitting, cuts.size() - 1)]));
}

} // namespace vuzido
