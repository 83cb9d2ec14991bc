/// The browser's slow services: fetch, its picture decoder and Web Audio.
#pragma once

#include "platform/hosts/web/PendingWork.h"
#include "platform/runtime/host/Audio.h"
#include "platform/runtime/host/HttpClient.h"
#include "platform/runtime/host/Picture.h"

namespace vuzido {

class WebMedia final : public HttpClient, public PictureDecoder, public Audio {
public:
    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, HttpClient::Completion onDone) override;

    void decode(std::string file, PictureSize size, PictureDecoder::Completion onDone) override;

    std::shared_ptr<SoundChannel> play(const Sound& sound, Playback playback) override;
    double mixerVolume() const override { return _mixerVolume; }
    void setMixerVolume(double volume) override;

    /// Runs the completions that are due.
    void poll() { _pending.poll(); }

private:
    PendingWork _pending;
    double _mixerVolume = 1;
};

} // namespace vuzido
