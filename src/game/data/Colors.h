#pragma once

/// The named colours of the interface, as 0xRRGGBB.

#include <cstdint>

namespace vuzido::Colors {

inline constexpr std::uint32_t LIGHT_BLUE = 0xBDE3FE;
inline constexpr std::uint32_t DARK_BLUE = 0x003E8A;
inline constexpr std::uint32_t MEDIUM_BLUE = 0x006AEC;
inline constexpr std::uint32_t LIGHT_YELLOW = 0xFFFBD8;
inline constexpr std::uint32_t MEDIUM_ORANGE = 0xF96A00;

/// `DARK_BLUE` as markup texts write it.
inline constexpr char HTML_DARK_BLUE[] = "#003e8a";

} // namespace vuzido::Colors
