/*
 * Runs one tutorial step at a time through a small state machine. gotoStep() looks the step up,
 * has the coach mark say its text and sets the finger; valid(), called by the game or by a tap on
 * the mark, starts a timer whose end records the step and moves to its follower. _isPlaying and
 * _currentStep decide which calls count, and the mark is kept from one chained step to the next
 * until clear() drops it.
 */
#include "game/play/tutorial/TutorialPopup.h"

#include "game/board/Locator.h"
#include "game/board/view/QJXLauncher.h"
#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/play/hud/HUD.h"
#include "game/play/tutorial/CoachMark.h"
#include "game/play/tutorial/Finger.h"
#include "game/play/tutorial/SkipButton.h"
#include "game/player/User.h"
#include "game/shell/PageManager.h"
#include "game/shell/ST.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

using namespace ConstantesTutorial;

constexpr double FOLLOW_UP_MS = 2000;

// From the middle of a bubble in the launcher, so that the finger does not hide what it shows.
constexpr Point BARREL_TIP{0, -90};
constexpr Point BUBBLE_TOP{0, -16};

} // namespace

TutorialPopup& TutorialPopup::getInstance() {
    return Runtime::service<TutorialPopup>();
}

void TutorialPopup::gotoStep(int step, bool persistent, const TutorialData& data) {
    // A persistent request passes this check even during another step, which it then replaces
    // without recording that step as seen.
    if (!persistent && (_isPlaying || User::tutorialAlreadyDone(step))) {
        return;
    }
    const TutorialStep* described = TutorialStep::find(step);
    if (!described) {
        clear();
        return;
    }
    // Cancels the old step's timers before the new one is set, so that neither a late end nor the
    // power meter's second text can land on the new step. The mark itself survives.
    forgetStep();
    _currentStep = step;
    _persistent = persistent;
    _isPlaying = true;
    visible = true;

    if (!_mark) {
        build();
    }
    // Arguments that a text does not name are ignored by the formatter, so the same call serves
    // texts with and without placeholders.
    _mark->say(*described, fmt::format(fmt::runtime(described->text), data.stars, data.world));
    point(data);
}

void TutorialPopup::build() {
    _mark = add<CoachMark>();
    // The step is read at the time of the tap, not captured here, because one mark serves several
    // steps in a row.
    _mark->addEventListener(CoachMark::TAPPED, *this, [this] { valid(_currentStep); });
    if (!_persistent && User::tutorialZone()) {
        add<SkipButton>()->onTouchEnded(*this, [this] { skipTutorial(); });
    }
}

void TutorialPopup::point(const TutorialData& data) {
    Finger& finger = _mark->finger();
    switch (_currentStep) {
    case SHOW_SHOOTER:
        finger.pulse(Locator::LAUNCHER->globalShooterPosition() + BARREL_TIP * asw());
        _mark->waitForTap();
        break;
    case MOVE_FINGER: finger.swipe(); break;
    case SWAP_BUBBLE: finger.pulse(Locator::LAUNCHER->globalSwapBubblePosition() + BUBBLE_TOP * asw()); break;
    case POWERMETER:
        // The slide takes seconds and the timeout milliseconds: 2000 / 1000 gives 2, so the second
        // text comes as the finger's slide is due to end.
        finger.slide(HUD::getInstance().globalMeterPosition(),
                     Locator::LAUNCHER->globalSpecialBubblePosition() + BUBBLE_TOP * asw(), FOLLOW_UP_MS / 1000);
        _followUp = setTimeout(*this, FOLLOW_UP_MS, [this] {
            _mark->say(TutorialStep::SPECIAL_BUBBLE, TutorialStep::SPECIAL_BUBBLE.text);
            _mark->waitForTap();
        });
        break;
    case MAP_WELCOME:
    case CHOOSE_SCENE:
    case CHOOSE_LEVEL: finger.wiggle(data.position); break;
    default: finger.hide();
    }
}

void TutorialPopup::valid(int stepToValid, double timer, bool force) {
    if (!_isPlaying || stepToValid != _currentStep) {
        return;
    }
    // Stored even when a running timer is left alone, because resume() arms the timer from it.
    _delay = timer;
    if (force || !_timer.active()) {
        armTimer();
    }
}

void TutorialPopup::armTimer() {
    _timer.cancel();
    _timer = setTimeout(*this, *_delay, [this] { endStep(); });
}

void TutorialPopup::endStep() {
    if (!_persistent) {
        User::validTutorialStep(_currentStep);
    }
    // Lowered before gotoStep(), which would otherwise turn the follower away as if a step were
    // still under way.
    _isPlaying = false;
    // The lookup cannot give null: _currentStep is set only after find() succeeded, and
    // forgetStep() cancels this timer when it resets the id.
    if (const int next = TutorialStep::find(_currentStep)->next) {
        gotoStep(next);
    }
    // Still false when there is no follower or the player has already seen it; only then is the
    // overlay emptied.
    if (!_isPlaying) {
        clear();
    }
}

void TutorialPopup::forgetStep() {
    _timer.cancel();
    _followUp.cancel();
    _delay.reset();
    _currentStep = NO_STEP;
    _isPlaying = false;
}

void TutorialPopup::clear() {
    forgetStep();
    _mark.reset();
    removeChildren(true);
}

void TutorialPopup::pause() {
    visible = false;
    _timer.cancel();
}

void TutorialPopup::resume() {
    if (!_isPlaying) {
        return;
    }
    visible = true;
    // Without a delay, valid() has not been called for this step, so it simply stays on screen.
    if (_delay) {
        armTimer();
    }
}

void TutorialPopup::skipTutorial() {
    clear();
    PageManager::getInstance().open(Pages::MAP, MapParams{.tutorial = true});
    User::tutorialZoneDone(true);
}

} // namespace vuzido
