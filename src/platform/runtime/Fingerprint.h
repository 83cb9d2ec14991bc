/// A number that tells texts apart, the same on every platform and in every run (FNV-1a). It keeps no secret.
#pragma once

#include <cstdint>
#include <string_view>

namespace vuzido {

constexpr std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t print = 0xCBF29CE484222325;
    for (const char byte : text) {
        print = (print ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return print;
}

} // namespace vuzido
