/*
 * Opens an SDL audio device whose callback pulls samples from the mixer on SDL's audio thread. The
 * mixer must therefore outlive the speaker, whose destructor closes the device.
 */
#include "platform/hosts/desktop/Speaker.h"

#include "platform/hosts/desktop/Mixer.h"
#include "platform/hosts/desktop/Mp3Stream.h"

#include <SDL.h>

namespace vuzido {

namespace {

/// About 12 ms: a shot is heard in the frame that shows it.
constexpr Uint16 BUFFER_FRAMES = 512;

void fill(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts bytes: 512 frames of 2 channels and 4 bytes are 4096, so 1024 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

Speaker::Speaker(Mixer& mixer) {
    // With the dummy driver SDL still calls fill() in time, so sounds advance, end and complete.
    if (open(mixer, nullptr) || open(mixer, "dummy")) {
        SDL_PauseAudioDevice(_device, SDL_FALSE);
    }
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::open(Mixer& mixer, const char* driver) {
    if (driver) {
        // The driver is chosen when the subsystem starts, so it must be shut down first.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const SDL_AudioSpec wanted{.freq = Mp3Stream::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = Mp3Stream::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = &mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    }
    return _device != 0;
}

} // namespace vuzido
