#pragma once

/// MP3 coding with LAME. The file opens with the header that tells a player how many samples of padding to drop at
/// either end, without which a loop would have a gap and an effect would sound late.

#include "bake/audio/Waveform.h"

#include <string>

namespace vuzido::bake {

enum class Channels { Mono, Stereo };

std::string encodeMp3(const Waveform& sound, Channels channels);

} // namespace vuzido::bake
