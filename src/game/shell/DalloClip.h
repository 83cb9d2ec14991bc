/// The game's animated clip: a MovieClip with frame scripts.
///
/// A script runs in every step in which the clip is on the stage and shows its frame, playing or not. Scripts count
/// frames from 0; the jumps count them from 1.
#pragma once

#include "platform/display/MovieClip.h"

#include <map>

namespace vuzido {

class DalloClip : public MovieClip {
public:
    explicit DalloClip(std::vector<Texture> textures, double fps = 25) : MovieClip(std::move(textures), fps) {}

    int totalFrames() const { return numFrames(); }

    /// Replaces that frame's script. The clip keeps it, so it may capture only what outlives the clip.
    void addFrameScript(int frame, Callback callback);
    /// These three set the last frame's script.
    void stopAtEnd();
    void addEndCallback(Callback callback);
    void loopFrom(int frame);

    void jumpAndPlay(int frame);
    void jumpAndStop(int frame);

    void clean() { dispose(); }

private:
    void runScript();

    std::map<int, Callback> _scripts;
    Binding _scripting;
};

} // namespace vuzido
