/*
 * Answers the platform's service calls from memory, from a folder and from functions that a test
 * sets. Delayed HTTP answers and the device's time both follow the runtime's game clock, while an
 * answer without a delay runs its completion before the call returns. Pictures are checked when
 * they arrive and decoded for use only at upload, each sharing its file's bytes with the decoder's
 * list of weak pointers.
 */
#include "platform/hosts/headless/HeadlessServices.h"

#include "platform/display/Texture.h"
#include "platform/hosts/native/BitmapCodec.h"
#include "platform/hosts/native/LocalFiles.h"
#include "platform/hosts/native/Md5.h"
#include "platform/runtime/Runtime.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cmath>

namespace vuzido {

namespace {

// Whole milliseconds of game time are added to this base: at 1500.7 ms of play epochMs() gives
// 1,700,000,001,500.
constexpr double FIRST_EPOCH_MS = 1'700'000'000'000;

struct DelayedTransfer final : HttpTransfer, Owner {};

class LazyPicture final : public Picture {
public:
    LazyPicture(std::shared_ptr<const std::string> file, PictureSize size) : _file(std::move(file)), _size(size) {}

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }

    bool upload() override {
        auto bitmap = decodeBitmap(*_file);
        // No pixels are kept here, so each upload decodes the file anew, and damage that
        // looksSound() let through shows as false.
        return bitmap && Texture::fromBitmap(std::make_shared<Bitmap>(std::move(*bitmap))).picture()->upload();
    }

private:
    std::shared_ptr<const std::string> _file;
    PictureSize _size;
};

/// A small file is really tried; a large one is trusted if it has not been cut short.
bool looksSound(std::string_view file) {
    constexpr std::size_t SMALL = 16'384;
    if (file.size() < SMALL) {
        return decodeBitmap(file).has_value();
    }
    // From 16,384 bytes on only the tail counts: a PNG's closing IEND chunk or a JPEG's end
    // marker.
    return file.ends_with("IEND\xAE\x42\x60\x82") || file.ends_with("\xFF\xD9");
}

/// One context without a surface serves the whole process, and is left to the process's end.
bool makeContextCurrent() {
    static EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Both statics are set once, so a failed start is remembered; only making the context current
    // is repeated at each call.
    static EGLContext context = eglInitialize(display, nullptr, nullptr) == EGL_TRUE
                                    ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION)
                                    : EGL_NO_CONTEXT;
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
}

} // namespace

double ScriptedDevice::epochMs() {
    return FIRST_EPOCH_MS + (Runtime::exists() ? std::floor(gameTime()) : 0);
}

std::string ScriptedDevice::md5(std::string_view text) {
    return _facts.installed ? md5Hex(text) : "";
}

std::unique_ptr<HttpTransfer> ScriptedHttp::send(const HttpRequest& request, Completion onDone) {
    // Recorded before `intercept` is asked, so a scripted answer leaves its request here too.
    requests.push_back(request);
    auto scripted = intercept ? intercept(request) : std::nullopt;
    Reply reply = scripted ? std::move(*scripted) : Reply{soundAnswer(request)};
    // The limit holds for scripted answers as well, and the failure still arrives after the
    // reply's delay.
    if (reply.response.body.size() > request.maxBytes) {
        reply.response = HttpResponse::failure("the answer is too long");
    }
    if (reply.delayMs <= 0) {
        onDone(std::move(reply.response));
        return nullptr;
    }
    auto transfer = std::make_unique<DelayedTransfer>();
    // An infinite delay sets no timer, yet the caller still gets a transfer to hold.
    if (std::isfinite(reply.delayMs)) {
        setTimeout(*transfer, reply.delayMs,
                   [onDone = std::move(onDone), response = std::move(reply.response)]() mutable {
                       onDone(std::move(response));
                   });
    }
    return transfer;
}

HttpResponse ScriptedHttp::soundAnswer(const HttpRequest& request) const {
    if (isRelativeAddress(request.url) && !request.form) {
        // With a network set, a file's 404 falls through to it; without one, the failed file
        // answer is final.
        if (HttpResponse file = readLocalFile(_files, request); file.ok() || !network) {
            return file;
        }
    }
    return network ? network(request) : HttpResponse::failure("no network");
}

std::optional<std::string> MemoryStorage::load(std::string_view name) {
    const auto found = stored.find(name);
    return found != stored.end() ? std::optional(found->second) : std::nullopt;
}

bool MemoryStorage::save(std::string_view name, std::string_view content) {
    if (!refuses) {
        stored[std::string(name)] = content;
    }
    return !refuses;
}

void MemoryStorage::setAside(std::string_view name) {
    if (const auto found = stored.find(name); found != stored.end()) {
        // Taking the node out of the map makes a later load() of this name find nothing.
        setAsideContents.push_back(std::move(stored.extract(found).mapped()));
    }
}

bool RecordingWindow::bindGraphics() {
    return renders && makeContextCurrent();
}

void LazyDecoder::decode(std::string file, PictureSize size, Completion onDone) {
    if (!looksSound(file)) {
        return onDone(nullptr);
    }
    auto kept = std::make_shared<const std::string>(std::move(file));
    // Forgets files whose pictures are gone, or the list would grow with every decode.
    std::erase_if(_files, [](const auto& known) { return known.expired(); });
    _files.push_back(kept);
    onDone(std::make_shared<LazyPicture>(std::move(kept), size));
}

std::size_t LazyDecoder::heldBytes() const {
    std::size_t bytes = 0;
    for (const auto& known : _files) {
        if (const auto file = known.lock()) {
            bytes += file->capacity();
        }
    }
    return bytes;
}

} // namespace vuzido
