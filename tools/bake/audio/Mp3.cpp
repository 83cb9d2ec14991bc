#include "bake/audio/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace vuzido::bake {
namespace {

constexpr int MONO_KILOBITS = 64;
constexpr int STEREO_KILOBITS = 128;

size_t checked(int result) {
    if (result < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    return static_cast<size_t>(result);
}

} // namespace

std::string encodeMp3(const Waveform& sound, Channels channels) {
    // Every new encoder rewrites tables that all of them share.
    static std::mutex sharedTables;
    const std::lock_guard lock(sharedTables);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, Waveform::RATE);
    lame_set_out_samplerate(lame, Waveform::RATE);
    lame_set_mode(lame, channels == Channels::Mono ? MONO : JOINT_STEREO);
    lame_set_brate(lame, channels == Channels::Mono ? MONO_KILOBITS : STEREO_KILOBITS);
    lame_set_quality(lame, 5);
    checked(lame_init_params(lame));

    // The worst case, as lame.h gives it, and room for the last frames.
    std::string file(sound.size() * 5 / 4 + 2 * 7200, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    size_t size =
        checked(lame_encode_buffer_ieee_float(lame, sound.left.data(), sound.right.data(),
                                              static_cast<int>(sound.size()), bytes, static_cast<int>(file.size())));
    size += checked(lame_encode_flush(lame, bytes + size, static_cast<int>(file.size() - size)));
    // The encoder left the first frame empty for this.
    lame_get_lametag_frame(lame, bytes, size);
    file.resize(size);
    return file;
}

} // namespace vuzido::bake
