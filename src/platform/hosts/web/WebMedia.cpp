/*
 * Sends requests, decodes pictures and plays sounds through page services, each of which returns a
 * script record. Records that finish later go into _pending with a completion, which runs from
 * poll() and not from the call that started the work. For transfers and sounds the caller also
 * gets a handle around the same record.
 */
#include "platform/hosts/web/WebMedia.h"

namespace vuzido {

namespace {

class WebTransfer final : public HttpTransfer {
public:
    explicit WebTransfer(Script request) : _request(std::move(request)) {}
    // Dropping the handle calls the script's `cancel`, even for a request already answered, so a
    // caller still waiting must hold on to it.
    ~WebTransfer() override { _request.call<void>("cancel"); }

private:
    Script _request;
};

class WebPicture final : public Picture {
public:
    // The size is the one the caller gave to decode; it is not read back from the browser's
    // picture.
    WebPicture(Script picture, PictureSize size) : _picture(std::move(picture)), _size(size) {}

    int width() const override { return _size.width; }
    int height() const override { return _size.height; }
    bool upload() override { return _picture.call<bool>("upload"); }

private:
    Script _picture;
    PictureSize _size;
};

class WebSound final : public SoundChannel {
public:
    explicit WebSound(Script voice) : _voice(std::move(voice)) {}

    SoundTransform transform() const override { return _transform; }
    void setTransform(SoundTransform transform) override {
        // Kept here so that transform() answers without asking the script.
        _transform = transform;
        _voice.call<void>("setTransform", transform.volume, transform.pan);
    }
    double positionMs() const override { return _voice.call<double>("positionMs"); }
    void stop() override { _voice.call<void>("stop"); }

private:
    Script _voice;
    SoundTransform _transform;
};

HttpResponse responseOf(const Script& request) {
    return {request["status"].as<int>(), request["body"].as<std::string>(), request["error"].as<std::string>(),
            request["refused"].isTrue()};
}

} // namespace

std::unique_ptr<HttpTransfer> WebMedia::send(const HttpRequest& request, HttpClient::Completion onDone) {
    // A request without a form passes null, which the script can tell from an encoded text.
    const Script form = request.form ? Script(request.form->encode()) : Script::null();
    const auto sent =
        pageService("http").call<Script>("send", request.url, form, request.maxBytes, request.headers.encode());
    _pending.add(sent, [onDone = std::move(onDone)](const Script& answered) { onDone(responseOf(answered)); });
    return std::make_unique<WebTransfer>(sent);
}

void WebMedia::decode(std::string file, PictureSize size, PictureDecoder::Completion onDone) {
    // `file` is gone before the completion runs; the view of its bytes serves only the call to
    // `decode`.
    _pending.add(pageService("pictures").call<Script>("decode", bytesView(file)),
                 [size, onDone = std::move(onDone)](const Script& picture) {
                     // A damaged file still completes, with a null picture, so the caller learns
                     // of the failure.
                     onDone(picture["damaged"].isTrue() ? nullptr : std::make_shared<WebPicture>(picture, size));
                 });
}

std::shared_ptr<SoundChannel> WebMedia::play(const Sound& sound, Playback playback) {
    const auto voice =
        pageService("audio").call<Script>("play", sound.name, bytesView(sound.bytes), playback.startMs, playback.loops);
    // Without a voice there is no channel, and onComplete is never run.
    if (voice.isNull()) {
        return nullptr;
    }
    if (playback.onComplete) {
        _pending.add(voice, [onComplete = std::move(playback.onComplete)](const Script&) { onComplete(); });
    }
    const auto channel = std::make_shared<WebSound>(voice);
    // Goes through the channel so that its stored transform and the voice's agree from the start.
    channel->setTransform(playback.transform);
    return channel;
}

void WebMedia::setMixerVolume(double volume) {
    _mixerVolume = volume;
    pageService("audio").call<void>("setVolume", volume);
}

} // namespace vuzido
