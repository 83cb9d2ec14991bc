/*
 * Runs the display of a level from a one-second clock, which counts down to the shop bird and
 * fills the power meter. init() must come before start(), which resets the counters, score and
 * flags and sets the clock going again. The clock idles while `_paused` or `_gameover` is set, and
 * the popups rely on the same two flags to refuse a late touch. Changes go out as events (PAUSE,
 * SHOW_BIRD, POWER_FULL), so listeners need not poll.
 */
#include "game/play/hud/HUD.h"

#include "game/data/Config.h"
#include "game/data/NumberUtils.h"
#include "game/data/OpenParams.h"
#include "game/data/Pops.h"
#include "game/play/hud/ComboWord.h"
#include "game/play/hud/PowerMeter.h"
#include "game/play/hud/ShopBird.h"
#include "game/play/hud/SoundButton.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/Layout.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace vuzido {
namespace {

constexpr double TICK_MS = 1000;
constexpr int FIRST_BIRD_TICKS = 5;
constexpr int NEXT_BIRD_TICKS = 15;
constexpr int FILL_TICKS = 2;
constexpr int FILL_PERCENT = 5;
constexpr int SCORE_DIGITS = 6;

// The strip is laid out across the short side, so these go through ash().
constexpr double LEVEL_FIELD_WIDTH = 68;
constexpr double SCORE_ICON_WIDTH = 56;
constexpr double SCORE_RIGHT_MARGIN = 10;
constexpr double DIGITS_SIZE = 30;

} // namespace

HUD& HUD::getInstance() {
    return Runtime::service<HUD>();
}

void HUD::killInstance() {
    Runtime::dropService<HUD>();
}

// The strip, bird and buttons are built first because showScore() and the glow use what they
// create. Until start() runs there is no clock, and the score reads zero.
void HUD::init() {
    addStrip();
    addBird();
    addButtons();
    showScore();
    User::signals().powerBoosted.connect(*this, [this] { powerMeterGlowEffect(); });
}

void HUD::addStrip() {
    // The still pictures share one sprite so that they can be flattened together. The meter moves
    // and the digits change, so those are children of the HUD itself, in front of the art.
    const auto art = add<Sprite>();
    const auto addPicture = [&](std::string_view picture, double left) {
        auto image = art->add<Image>(Atlas::getGameTexture(picture));
        Scale::basedOnHeight(*image);
        image->x = left;
        return image;
    };

    _powerMeter = add<PowerMeter>();
    Scale::basedOnHeight(*_powerMeter);
    _powerMeter->setPosition(ash(-5), asw(1));

    addPicture("Bar", 0);
    // Each box starts where its neighbour ends, so the meter has to be scaled and placed before
    // this line measures it.
    const auto levelBox = addPicture("Level_empty", _powerMeter->bounds().right() + ash(5));
    const double levelEnd = levelBox->bounds().right();
    const auto scoreBox = addPicture("Score_box_empty", levelEnd);
    art->flatten();
    art->touchable = false;

    const auto addDigits = [&](double left, double right) {
        return Layout::text(*this, {left, 0, right - left, levelBox->height()}, "",
                            TextUtils::format(ash(DIGITS_SIZE), WHITE));
    };
    _levelText = addDigits(levelEnd - ash(LEVEL_FIELD_WIDTH), levelEnd);
    _scoreText = addDigits(levelEnd + ash(SCORE_ICON_WIDTH), scoreBox->bounds().right() - ash(SCORE_RIGHT_MARGIN));
}

void HUD::addBird() {
    _bird = add<ShopBird>();
    Scale::basedOnWidth(*_bird);
    // An x of ah() is the right edge of the screen, so the bird waits just outside it. ShopBird
    // remembers this place when it is shown, and flies back to it.
    _bird->setPosition(ah(), aw() - asw(300));
    _bird->onTouchEnded(*this, [this] { openShop(); });
}

void HUD::addButtons() {
    const auto pauseButton = add<Button>(Atlas::getGameTexture("Pause Button"));
    Scale::basedOnHeight(*pauseButton);
    pauseButton->setPosition(ah() - pauseButton->width() - ash(10), ash(3));
    pauseButton->onTriggered(*this, [this] { openPause(); });

    const auto soundButton = add<SoundButton>();
    Scale::basedOnHeight(*soundButton);
    soundButton->setPosition(pauseButton->x - soundButton->width() - ash(3), pauseButton->y);
}

void HUD::start() {
    _shopTime = FIRST_BIRD_TICKS;
    _powerTime = FILL_TICKS;
    _gameover = false;
    // This sends PAUSE only if the last level was left paused, which keeps a listener that toggles
    // in step.
    resume();
    _reinitShop = true;
    _score = 0;
    showScore();
    _powerMeter->glowEffect(false);
    // gameOver() stops the potion wherever it stands. As the fill carries over to the next level,
    // the potion has to be sent on to the value that the meter kept.
    _powerMeter->catchUp();
    // Levels are counted from zero inside the game, so level 0 is shown as "1".
    _levelText->setText(std::to_string(User::currentLevel() + 1));
    _interval.cancel();
    _interval = setInterval(*this, TICK_MS, [this] { tick(); });
}

int HUD::updateScore(int value, double combo) {
    // The points are rounded before they are added, so the score grows by exactly the number
    // returned. For example, 15 × 1.5 is 22.5, and both get 23.
    const int points = static_cast<int>(std::lround(value * combo));
    _score += points;
    showScore();
    return points;
}

void HUD::showScore() {
    _scoreText->setText(NumberUtils::numberFormat(_score, SCORE_DIGITS));
}

void HUD::punchWord(int combo) {
    if (combo < ComboWord::LEAST_COMBO) {
        return;
    }
    // One word is up at a time: a combo that follows quickly replaces a word still on its way out.
    if (_word) {
        _word->removeFromParent(true);
    }
    _word = add<ComboWord>(combo);
}

void HUD::pause() {
    setPaused(true);
}

void HUD::resume() {
    setPaused(false);
}

void HUD::setPaused(bool paused) {
    // The page toggles at every PAUSE, so one too many would leave the level paused with nothing to resume it.
    if (std::exchange(_paused, paused) != paused) {
        _bird->pause(paused);
        dispatchEvent(PAUSE);
    }
}

void HUD::gameOver() {
    // From here the clock does nothing and the shop stays shut, although `_paused` is untouched
    // and no PAUSE is sent.
    _gameover = true;
    _powerMeter->gameOver();
}

bool HUD::isPowerFull() const {
    // The check for null lets this be asked before init() has built the meter; the answer is then
    // no.
    return _powerMeter && _powerMeter->isFull();
}

void HUD::emptyPower() {
    _powerMeter->empty();
}

void HUD::powerMeterGlowEffect() {
    _powerMeter->glowEffect();
}

Point HUD::globalMeterPosition() const {
    return _powerMeter->globalBounds().center();
}

void HUD::tick() {
    if (!_paused && !_gameover) {
        countDownToBird();
        fillPower();
    }
}

// From a start of 5 the count runs 4, 3, 2, 1, 0, and the bird comes on the fifth tick. The count
// stands still while the bird is showing, so the next 15 ticks begin once it is sent away. In the
// tutorial zone the count rests at 0, and the bird comes on the first tick after that zone.
void HUD::countDownToBird() {
    if (_bird->showing()) {
        return;
    }
    _shopTime = std::max(_shopTime - 1, 0);
    if (_shopTime == 0 && !User::tutorialZone()) {
        _shopTime = NEXT_BIRD_TICKS;
        _bird->show();
        dispatchEvent(SHOW_BIRD);
    }
}

void HUD::fillPower() {
    // The counter is tested before it is lowered. Starting from 2, the first fill falls on tick 3
    // and later ones on ticks 5, 7 and so on. A full meter leaves the counter at 0, so once
    // emptied it gets its next fill on the following tick.
    if (_powerTime == 0 && !_powerMeter->isFull()) {
        _powerTime = FILL_TICKS;
        // The cast drops the fraction: a product of 7.5 raises the meter by 7.
        _powerMeter->raiseUp(static_cast<int>(FILL_PERCENT * User::powerfillerMultiplier()));
        if (_powerMeter->isFull()) {
            // A full meter no longer enters this branch, so the event goes out once for each
            // filling.
            dispatchEvent(POWER_FULL);
        }
    }
    _powerTime = std::max(_powerTime - 1, 0);
}

// A second finger can be lifted from the pause button or the bird when a popup is up already, or about to come. That
// touch must not replace it.

void HUD::openPause() {
    // Quick play shows no result, so its way to another try leads through the pause.
    if (_paused || (_gameover && !Config::QUICK_PLAY)) {
        return;
    }
    PopManager::getInstance().open(Pops::PAUSE, {}, {*this, [this] { resume(); }});
    pause();
}

void HUD::openShop() {
    if (_paused || _gameover) {
        return;
    }
    pause();
    // The exchange hands over the flag and clears it, so `reinit` is true for the first opening in
    // a level and false until start() sets it again.
    PopManager::getInstance().open(Pops::SHOP, ShopParams{.reinit = std::exchange(_reinitShop, false)});
    PopManager::getInstance().setCloseCallback(*this, [this] { resume(); });

    TutorialPopup& tutorial = TutorialPopup::getInstance();
    tutorial.valid(ConstantesTutorial::BIRD_SHOP, 0, true);
    tutorial.valid(ConstantesTutorial::POWERMETER);
}

void HUD::destroy() {
    // The bird is missing if init() never ran. It is destroyed explicitly because its timer is
    // kept by name outside the display tree.
    if (_bird) {
        _bird->destroy();
    }
    removeFromParent(true);
    // This comes last because the service may hold the reference that keeps this object alive.
    killInstance();
}

} // namespace vuzido
