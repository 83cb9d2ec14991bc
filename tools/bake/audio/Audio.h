#pragma once

/// Turns a sound's text source into an MP3 file: a `.score` into a stereo loop, a `.recipe` into a mono effect.
/// docs/art.md describes both. The same source always gives the same bytes, on any number of threads.

#include <filesystem>
#include <string>

namespace vuzido::bake {

/// The bytes of the MP3 file. Throws std::runtime_error, with the line and the reason, on a bad source.
std::string renderAudio(const std::filesystem::path& source);

} // namespace vuzido::bake
