/// Plays a mixer on the system's audio device, for as long as it lives. Where there is no device, the sounds run
/// their course unheard.
#pragma once

#include <cstdint>

namespace vuzido {

class Mixer;

class Speaker final {
public:
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

private:
    bool open(Mixer& mixer, const char* driver);

    std::uint32_t _device = 0;
};

} // namespace vuzido
