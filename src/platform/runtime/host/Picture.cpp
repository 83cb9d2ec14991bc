/*
 * Measures a picture from its header bytes alone, without decoding it. The leading signature picks
 * the format, and both formats' sides pass through checked(). Reads past the end give 0, so a file
 * cut short ends as no size.
 */
#include "platform/runtime/host/Picture.h"

namespace vuzido {

namespace {

/// The largest texture that every device we run on can hold.
constexpr std::uint32_t MAX_SIDE = 4096;

/// Reads 0 beyond the end of the file.
std::uint32_t bigEndian(std::string_view file, std::size_t offset, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + bytes; ++i) {
        // Without the cast a byte above 0x7F could turn negative and spoil the higher bits. Bytes
        // 0x02, 0x80 give 640.
        value = value << 8 | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0);
    }
    return value;
}

std::optional<PictureSize> checked(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> measureJpeg(std::string_view file) {
    constexpr std::uint32_t FIRST_FRAME_MARKER = 0xFFC0;
    constexpr std::uint32_t LAST_FRAME_MARKER = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's: length 16 at segment 2
    // leads to segment 20.
    for (std::size_t segment = 2; bigEndian(file, segment, 1) == 0xFF; segment += 2 + bigEndian(file, segment + 2, 2)) {
        const std::uint32_t marker = bigEndian(file, segment, 2);
        if (marker >= FIRST_FRAME_MARKER && marker <= LAST_FRAME_MARKER) {
            // Height comes before width here, after marker, length and one precision byte.
            return checked(bigEndian(file, segment + 7, 2), bigEndian(file, segment + 5, 2));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> measurePicture(std::string_view file) {
    if (file.starts_with("\x89PNG\r\n\x1A\n")) {
        return checked(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    }
    return file.starts_with("\xFF\xD8") ? measureJpeg(file) : std::nullopt;
}

} // namespace vuzido
