/// Pixels, and where they come from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzido {

/// Red, green, blue and alpha bytes, the colours premultiplied, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Something that can fill a GPU texture, as often as the GPU loses it.
class Picture {
public:
    virtual ~Picture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Sets level 0 of the bound 2D texture to the premultiplied pixels. False while they are not there yet.
    virtual bool upload() = 0;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Reads the header of a PNG or JPEG file. Nothing for any other file, or one with a side above 4096 pixels.
std::optional<PictureSize> measurePicture(std::string_view file);

class PictureDecoder {
public:
    using Completion = std::function<void(std::shared_ptr<Picture>)>;

    virtual ~PictureDecoder() = default;

    /// Decodes a file that measurePicture() accepted. `onDone` runs later, with null when the file is damaged.
    virtual void decode(std::string file, PictureSize size, Completion onDone) = 0;
};

} // namespace vuzido
