/*
 * Makes texture handles from bitmaps, files and parts of other textures. A handle shares its
 * picture and holds a size in units plus two rectangles: where the pixels lie in the texture's own
 * space, and where they lie in the picture. Files are measured first; one that cannot be measured
 * gives a null texture, the others go to the host to be decoded.
 */
#include "platform/display/Texture.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/host/Host.h"

#include <GLES3/gl3.h>

namespace vuzido {

namespace {

// Shares ownership of the bitmap, so the pixels stay in memory as long as the picture and can be
// uploaded more than once.
class BitmapPicture final : public Picture {
public:
    explicit BitmapPicture(std::shared_ptr<const Bitmap> bitmap) : _bitmap(std::move(bitmap)) {}

    int width() const override { return _bitmap->width; }
    int height() const override { return _bitmap->height; }

    bool upload() override {
        // Fills whichever texture is bound to GL_TEXTURE_2D, so the caller binds first. The pixels
        // must be RGBA, four bytes each, with no gap between rows.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _bitmap->pixels.data());
        return true;
    }

private:
    std::shared_ptr<const Bitmap> _bitmap;
};

/// Stands in for a picture whose size is known while the host is still decoding it.
class PromisedPicture final : public Picture, public Owner {
public:
    PromisedPicture(std::string_view file, PictureSize size) : _size(size) {
        host().pictures().decode(std::string(file), size,
                                 guarded(*this, [this](std::shared_ptr<Picture> done) { _decoded = std::move(done); }));
    }

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }
    // False until the decoded picture has arrived, so the caller has to try again later. From then
    // on the decoded picture does the upload.
    bool upload() override { return _decoded && _decoded->upload(); }

private:
    PictureSize _size;
    std::shared_ptr<Picture> _decoded;
};

} // namespace

Texture::Texture(std::shared_ptr<Picture> picture, double density) : _picture(std::move(picture)) {
    if (_picture) {
        // 200 pixels at a density of 2 make 100 units. A null picture leaves the size and both
        // rectangles at their defaults.
        _size = {_picture->width() / density, _picture->height() / density};
        _content = {0, 0, _size.x, _size.y};
        _coordinates = {0, 0, 1, 1};
    }
}

Texture Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double density) {
    return Texture(std::make_shared<BitmapPicture>(std::move(bitmap)), density);
}

Texture Texture::fromFile(std::string_view file, double density) {
    const auto size = measurePicture(file);
    return size ? Texture(std::make_shared<PromisedPicture>(file, *size), density) : Texture();
}

void Texture::decode(const Owner& owner, std::string file, Completion onDone) {
    // The answer goes through a timer, so that it arrives inside a step like every other event.
    const auto answer = guarded(owner, [&owner, onDone = std::move(onDone)](std::shared_ptr<Picture> picture) {
        setTimeout(owner, 0, [onDone, texture = Texture(std::move(picture))] { onDone(texture); });
    });
    if (const auto size = measurePicture(file)) {
        host().pictures().decode(std::move(file), *size, answer);
    } else {
        // A file that cannot be measured takes the same path as a decoded one, so onDone is not
        // called from within decode() here either.
        answer(nullptr);
    }
}

Texture Texture::cut(const Rect& region, const Rect& frame, double density) const {
    // Copying shares the picture. A null texture gives a null part.
    Texture part = *this;
    if (_picture) {
        part._size = {frame.width / density, frame.height / density};
        part._content = {frame.x / density, frame.y / density, region.width / density, region.height / density};
        // Scales pixels to the range 0 to 1. In a picture of 128 by 64, the region 64, 0, 32, 32
        // becomes 0.5, 0, 0.25, 0.5. It is measured from the whole picture, also when this texture
        // is itself a part.
        part._coordinates = Matrix{1.0 / _picture->width(), 0, 0, 1.0 / _picture->height()}.apply(region);
    }
    return part;
}

} // namespace vuzido
