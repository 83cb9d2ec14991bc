#include "platform/runtime/host/SystemFonts.h"

#include <array>
#include <utility>

namespace vuzido {

bool readsRightToLeft(char32_t character) {
    // Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan and the Arabic supplements; their presentation forms; the
    // ancient scripts and Adlam up in the supplementary planes.
    constexpr std::array<std::pair<char32_t, char32_t>, 5> RANGES{
        {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF}}};
    for (const auto& [first, last] : RANGES) {
        if (character >= first && character <= last) {
            return true;
        }
    }
    return false;
}

} // namespace vuzido
