/*
 * Turns touches on the two seats into calls on the launcher, and a full power meter into a special
 * bubble. The special goes through three stages: the character throws it, a timer puts it on its
 * seat and opens the touch area, and a touch loads it and empties the meter. The tutorial is told
 * of the steps that succeed.
 */
#include "game/play/LauncherSeats.h"

#include "game/play/BoardEffects.h"
#include "game/play/Character.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

/// The time that the character's throw takes.
constexpr double SPECIAL_ARRIVES_MS = 800;

Rect squareAround(Point seat) {
    return Rect{seat.x, seat.y}.inflated(Config::CELL_SIZE);
}

} // namespace

LauncherSeats::LauncherSeats(Ref<QJXLauncher> launcher, Ref<Character> character)
    : _launcher(std::move(launcher)), _character(std::move(character)) {
    setPosition(_launcher->position());
    add<TouchArea>(squareAround(QJXLauncher::swapSeat()))->onTouchEnded(*this, [this] { swap(); });

    _specialArea = add<TouchArea>(squareAround(QJXLauncher::specialSeat()));
    // Stays closed until the special has landed on its seat, so that an empty seat takes no touch.
    _specialArea->visible = false;
    _specialArea->onTouchEnded(*this, [this] { takeSpecial(); });
    useHandCursor = true;

    HUD& hud = HUD::getInstance();
    hud.addEventListener(HUD::POWER_FULL, *this, [this] { onPowerFull(); });
    // The meter can be full already when the seats are made, and then the listener alone would
    // miss it.
    if (hud.isPowerFull() || Config::TEST_SPECIAL) {
        onPowerFull();
    }
}

void LauncherSeats::swap() {
    if (_launcher->switchBubble()) {
        TutorialPopup::getInstance().valid(ConstantesTutorial::SWAP_BUBBLE);
    }
}

void LauncherSeats::onPowerFull() {
    _character->showSpecial();
    _character->throwSpecial();
    // The seat fills only when the thrown bubble has arrived, so that the special is not seen in
    // two places.
    setTimeout(*this, SPECIAL_ARRIVES_MS, [this] {
        _launcher->displaySpecial(BubbleType::specialOf(User::currentCharacter()));
        _specialArea->visible = true;
    });
    BoardEffects::playSound("powermeter");
    TutorialPopup::getInstance().gotoStep(ConstantesTutorial::POWERMETER);
}

void LauncherSeats::takeSpecial() {
    // If the launcher refuses the special, it stays on its seat and the meter stays full for
    // another try.
    if (_launcher->setSpecialBubble()) {
        _specialArea->visible = false;
        HUD::getInstance().emptyPower();
        TutorialPopup::getInstance().valid(ConstantesTutorial::POWERMETER);
    }
}

} // namespace vuzido
