/*
 * Gives each picture file a thread that decodes it, and hands over the result when poll() finds it
 * ready, on the thread that called poll(). upload() later fills the texture bound to
 * GL_TEXTURE_2D, so it needs a thread with a current context.
 */
#include "platform/hosts/desktop/ThreadedDecoder.h"

#include "platform/hosts/native/BitmapCodec.h"

#include <GLES3/gl3.h>
#include <utility>

namespace vuzido {

namespace {

/// A strip of an atlas stays in the processor's cache; the whole of one would be forty megabytes of fresh memory.
constexpr int STRIP_ROWS = 64;

void uploadInStrips(const DecodedPicture& picture) {
    const auto [width, height] = picture.size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Bitmap strip{width, STRIP_ROWS, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * STRIP_ROWS * 4)};
    // A height of 150 takes strips at 0, 64 and 128; the last sends only 150 - 128 = 22 rows.
    for (int top = 0; top < height; top += STRIP_ROWS) {
        picture.copyRows(top, strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(STRIP_ROWS, height - top), GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.pixels.data());
    }
}

class FilePicture final : public Picture {
public:
    FilePicture(std::string file, DecodedPicture decoded)
        : _file(std::move(file)), _size(decoded.size()), _decoded(std::move(decoded)) {}

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }

    bool upload() override {
        // The first upload takes the pixels out, and they are freed on return. Later ones find
        // none and decode the file again.
        const auto decoded = _decoded ? std::exchange(_decoded, std::nullopt) : DecodedPicture::of(_file);
        if (decoded) {
            uploadInStrips(*decoded);
        }
        return decoded.has_value();
    }

private:
    std::string _file;
    PictureSize _size;
    std::optional<DecodedPicture> _decoded;
};

std::shared_ptr<Picture> pictureOf(std::string file) {
    auto decoded = DecodedPicture::of(file);
    return decoded ? std::make_shared<FilePicture>(std::move(file), std::move(*decoded)) : nullptr;
}

} // namespace

void ThreadedDecoder::decode(std::string file, PictureSize, Completion onDone) {
    // With launch::async the work gets its own thread. A deferred job would never report ready to
    // the wait of zero seconds in poll().
    _jobs.push_back({std::async(std::launch::async, pictureOf, std::move(file)), std::move(onDone)});
}

void ThreadedDecoder::poll() {
    _jobs.remove_if([](Job& job) {
        const bool ready = job.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready) {
            // A file that could not be decoded gives a null picture here.
            job.onDone(job.picture.get());
        }
        return ready;
    });
}

} // namespace vuzido
