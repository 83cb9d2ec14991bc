/*
 * Flips the stored mute setting at each press and then reads it back to choose the picture, so the
 * button keeps no state of its own.
 */
#include "game/play/hud/SoundButton.h"

#include "game/player/User.h"
#include "game/shell/Atlas.h"

namespace vuzido {
namespace {

Texture currentPicture() {
    return Atlas::getCommonTexture(User::isMute() ? "SOund_off" : "SOund_on");
}

} // namespace

SoundButton::SoundButton() : Button(currentPicture()) {
    onTriggered(*this, [this] { toggle(); });
}

void SoundButton::toggle() {
    if (User::isMute()) {
        User::unmute();
    } else {
        User::mute();
    }
    setUpState(currentPicture());
}

} // namespace vuzido
