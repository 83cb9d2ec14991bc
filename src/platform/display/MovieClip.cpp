/*
 * Shows textures in turn by replacing the one that Image draws. Each clock tick adds a fixed part
 * of a frame's time to an age, and each whole frame in that age moves the clip on.
 */
#include "platform/display/MovieClip.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

MovieClip::MovieClip(std::vector<Texture> frames, double fps)
    : _frames(std::move(frames)), _framesPerStep(fps * Clock::STEP_SECONDS) {
    setCurrentFrame(0);
}

void MovieClip::play() {
    if (!isPlaying() && !_frames.empty()) {
        _ticking = Runtime::current().clock().animation.connect(*this, [this] { advance(); });
    }
}

void MovieClip::pause() {
    _ticking.cancel();
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (!_frames.empty()) {
        _frame = std::clamp(frame, 0, numFrames() - 1);
        _frameAge = 0;
        texture = _frames[static_cast<std::size_t>(_frame)];
    }
}

void MovieClip::advance() {
    // Ten additions of 0.1 come to slightly less than 1; without the margin such a frame would
    // last an extra tick.
    constexpr double WHOLE_FRAME = 1 - 1e-9;
    _frameAge += _framesPerStep;
    while (_frameAge >= WHOLE_FRAME && isPlaying()) {
        // Saved because setCurrentFrame() zeroes the age. An age of 2.5 passes two frames and
        // leaves 0.5.
        const double carried = _frameAge - 1;
        const bool atEnd = _frame == numFrames() - 1;
        if (atEnd && !loop) {
            pause();
        } else {
            setCurrentFrame(atEnd ? 0 : _frame + 1);
        }
        _frameAge = carried;
        if (atEnd) {
            dispatchEvent(Event::COMPLETE);
        }
    }
}

} // namespace vuzido
