/// A run of textures played at a frame rate. It is made stopped on frame 0, and while it plays it follows the clock,
/// on the display tree or off it. It sends Event::COMPLETE at the end of every pass.
#pragma once

#include "platform/display/Image.h"

namespace vuzido {

class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    void play();
    /// Keeps the current frame.
    void pause();
    /// Goes back to frame 0.
    void stop();
    bool isPlaying() const { return _ticking.active(); }

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _frame; }
    /// Held within the clip's frames.
    void setCurrentFrame(int frame);

    bool loop = true;

private:
    void advance();

    std::vector<Texture> _frames;
    double _framesPerStep;
    double _frameAge = 0; ///< How much of the current frame's time has passed, from 0 to 1.
    int _frame = 0;
    Binding _ticking;
};

} // namespace vuzido
