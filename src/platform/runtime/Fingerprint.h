/// A number that tells texts apart, the same on every platform and in every run (FNV-1a). It keeps no secret.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vuzido {

constexpr std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t print = 0xCBF29CE484222325;
    for (const char byte : text) {
        print = (print ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return print;
}

/// The same, as 16 lower-case hexadecimal digits.
inline std::string fingerprintText(std::string_view text) {
    return fmt::format("{:016x}", fingerprint(text));
}

} // namespace vuzido
