/// The two seats beside the barrel, as things to touch: the next bubble, to swap it in, and the character's special,
/// which arrives when the power meter is full. It lies over the touch catcher, so that a touch on a seat fires nothing.
#pragma once

#include "game/board/input/TouchArea.h"
#include "game/board/view/QJXLauncher.h"

namespace vuzido {

class Character;

class LauncherSeats final : public Sprite {
public:
    LauncherSeats(Ref<QJXLauncher> launcher, Ref<Character> character);

private:
    void swap();
    void onPowerFull();
    void takeSpecial();

    Ref<QJXLauncher> _launcher;
    Ref<Character> _character;
    Ref<TouchArea> _specialArea;
};

} // namespace vuzido
