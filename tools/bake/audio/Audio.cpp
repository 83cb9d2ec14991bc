/*
 * Chooses the renderer by the source's extension and encodes the waveform it returns, a score in
 * stereo and a recipe in mono. The file is opened first, so an unreadable one is reported as such
 * whatever its extension.
 */
#include "bake/audio/Audio.h"

#include "bake/audio/Mp3.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"

#include <fstream>
#include <stdexcept>

namespace vuzido::bake {

std::string renderAudio(const std::filesystem::path& source) {
    std::ifstream text(source);
    if (!text) {
        throw std::runtime_error("the file cannot be read");
    }
    if (source.extension() == ".score") {
        return encodeMp3(Score(readStatements(text)).render(), Channels::Stereo);
    }
    if (source.extension() == ".recipe") {
        return encodeMp3(renderRecipe(readStatements(text)), Channels::Mono);
    }
    throw std::runtime_error("a sound is either a .score or a .recipe");
}

} // namespace vuzido::bake
