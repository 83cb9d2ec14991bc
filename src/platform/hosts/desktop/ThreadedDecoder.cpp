#include "platform/hosts/desktop/ThreadedDecoder.h"

#include "platform/hosts/native/BitmapCodec.h"

#include <GLES3/gl3.h>
#include <utility>

namespace vuzido {

namespace {

class FilePicture final : public Picture {
public:
    FilePicture(std::string file, Bitmap decoded)
        : _file(std::move(file)), _size{decoded.width, decoded.height}, _decoded(std::move(decoded)) {}

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }

    bool upload() override {
        const std::optional<Bitmap> bitmap = _decoded ? std::exchange(_decoded, std::nullopt) : decodeBitmap(_file);
        if (bitmap) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         bitmap->pixels.data());
        }
        return bitmap.has_value();
    }

private:
    std::string _file;
    PictureSize _size;
    std::optional<Bitmap> _decoded;
};

std::shared_ptr<Picture> pictureOf(std::string file) {
    auto bitmap = decodeBitmap(file);
    return bitmap ? std::make_shared<FilePicture>(std::move(file), std::move(*bitmap)) : nullptr;
}

} // namespace

void ThreadedDecoder::decode(std::string file, PictureSize, Completion onDone) {
    _jobs.push_back({std::async(std::launch::async, pictureOf, std::move(file)), std::move(onDone)});
}

void ThreadedDecoder::poll() {
    _jobs.remove_if([](Job& job) {
        const bool ready = job.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready) {
            job.onDone(job.picture.get());
        }
        return ready;
    });
}

} // namespace vuzido
