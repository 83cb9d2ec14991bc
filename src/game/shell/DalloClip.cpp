/*
 * Runs callbacks by the frame that the clip shows. The first script added starts a check in every
 * frame, which looks the current frame up in a map. The end helpers all store under the last
 * frame, so the latest of them wins.
 */
#include "game/shell/DalloClip.h"

#include "platform/runtime/Clock.h"

namespace vuzido {

void DalloClip::addFrameScript(int frame, Callback callback) {
    _scripts[frame] = std::move(callback);
    if (!_scripting.active()) {
        _scripting = everyFrame(*this, [this] { runScript(); });
    }
}

void DalloClip::stopAtEnd() {
    addEndCallback([this] { pause(); });
}

void DalloClip::addEndCallback(Callback callback) {
    addFrameScript(totalFrames() - 1, std::move(callback));
}

void DalloClip::loopFrom(int frame) {
    // Jumps count from 1, hence the added one: loopFrom(4) goes back to the frame that scripts
    // know as 4.
    addEndCallback([this, frame] { jumpAndPlay(frame + 1); });
}

void DalloClip::jumpAndPlay(int frame) {
    setCurrentFrame(frame - 1);
    play();
}

void DalloClip::jumpAndStop(int frame) {
    pause();
    setCurrentFrame(frame - 1);
}

void DalloClip::runScript() {
    if (const auto found = _scripts.find(currentFrame()); found != _scripts.end() && onStage()) {
        const Callback script = found->second; // It may replace itself.
        script();
    }
}

} // namespace vuzido
