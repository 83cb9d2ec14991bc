/// The one music loop that plays at a time.
#pragma once

#include <string_view>

namespace vuzido::Music {

/// The loop that is already playing goes on undisturbed.
void play(std::string_view id);
void stop();
void mute();
void unmute();

} // namespace vuzido::Music
