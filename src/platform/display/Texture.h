/// A cheap handle on a picture, or on one rectangle of an atlas. Its size is in units, whatever the pixel density.
///
/// A default-made texture is null: it has no size and draws nothing. The picture lives as long as any handle on it.
#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/host/Picture.h"

namespace vuzido {

class Texture final {
public:
    using Completion = std::function<void(Texture)>;

    Texture() = default;
    explicit Texture(std::shared_ptr<Picture> picture, double density = 1);

    static Texture fromBitmap(std::shared_ptr<const Bitmap> bitmap, double density = 1);
    /// From a PNG or JPEG file that we trust. It has its size at once, and shows as soon as it is decoded.
    static Texture fromFile(std::string_view file, double density = 1);
    /// From any file. `onDone` runs later, with a null texture when the file is no sound PNG or JPEG.
    static void decode(const class Owner& owner, std::string file, Completion onDone);

    /// A part of the picture. All in pixels: `region` is what is stored; `frame` places it in its untrimmed bounds,
    /// its x and y being the offset of the region within them.
    Texture cut(const Rect& region, const Rect& frame, double density) const;

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Texture&) const = default;

    double width() const { return _size.x; }
    double height() const { return _size.y; }

    const std::shared_ptr<Picture>& picture() const { return _picture; }
    /// The part of the texture's own space that has pixels, and where those lie in the picture, from 0 to 1.
    const Rect& content() const { return _content; }
    const Rect& coordinates() const { return _coordinates; }

private:
    std::shared_ptr<Picture> _picture;
    Point _size;
    Rect _content;
    Rect _coordinates;
};

} // namespace vuzido
