/*
 * Draws a bar whose visible part is a clip rectangle over a full-width picture, so filling and
 * draining are tweens of the rectangle's width. Star and bubble meters have a label and an icon
 * and grow to a share worked out from the character's stars. A time meter has neither, and moves
 * only through decrease() and clear().
 */
#include "game/play/Meter.h"

#include "game/data/Config.h"
#include "game/data/Constantes.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "platform/display/Image.h"
#include "platform/display/text/TextField.h"
#include "platform/runtime/Tween.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

constexpr double FRAME = 8;
constexpr double ICON_SIZE = 66;
constexpr double ICON_CENTER_X = -4;
constexpr double LABEL_SIZE = 23;
constexpr GlowFilter LABEL_GLOW{.color = 0x804000, .blur = 5, .strength = 50};
constexpr double FILL_SECONDS = 1;
constexpr double FADE_SECONDS = 1;

constexpr std::array<std::string_view, 4> BUBBLE_ICONS{"Fire Bubble", "Panda Paint Bubble", "Music Blast Bubble",
                                                       "Freeze Bubble"};

/// How far `value` has come from `low` to `high`, from 0 to 1. A span without length reads as empty.
double portion(int value, int low, int high) {
    return high > low ? std::clamp(static_cast<double>(value - low) / (high - low), 0.0, 1.0) : 0;
}

// The share is counted within the present level, not from zero: with thresholds at 10 and 30, 15
// stars give (15 - 10) / (30 - 10) = 0.25. A count equal to a threshold belongs to the next level
// and starts it empty.
double portionOfPowerLevel(int stars) {
    int low = 0;
    for (const int high :
         {Constantes::LVL_2_STARS, Constantes::LVL_3_STARS, Constantes::LVL_4_STARS, Constantes::LVL_5_STARS}) {
        if (stars < high) {
            return portion(stars, low, high);
        }
        low = high;
    }
    // Beyond the last threshold the bar runs on towards the total of stars.
    return portion(stars, low, Config::TOTAL_STARS);
}

} // namespace

Meter::Meter(Type type, std::string_view color) : _type(type) {
    touchable = false;
    const auto frame = add<Image>(Atlas::getCommonTexture("meters/container"));

    _filler = add<Sprite>();
    _filler->setPosition(FRAME, FRAME);
    const auto bar = _filler->add<Image>(Atlas::getCommonTexture(fmt::format("meters/{}", color)));
    _fullWidth = bar->width();
    // filledWidth() reaches into this rectangle, so it has to exist before the first tween.
    _filler->clipRect = Rect{0, 0, 1, bar->height()};

    if (type != Type::Time) {
        addIcon(frame->height() / 2);
        _label = add<TextField>(
            frame->width(), frame->height(), "",
            TextFormat{.font = Config::JANDAMANATEE_FONT, .size = LABEL_SIZE, .color = WHITE, .filters = {LABEL_GLOW}});
        // Comes last, because it needs both the label and the full width.
        setPourcent();
    }
}

void Meter::addIcon(double middle) {
    const auto character = static_cast<std::size_t>(User::currentCharacter());
    // The table is indexed by character id, and at() throws for an id outside 0 to 3. A star meter
    // never looks into it.
    const auto icon =
        add<Image>(Atlas::getMenuTexture(_type == Type::Star ? "Star_meter" : BUBBLE_ICONS.at(character)));
    icon->centerPivot();
    // The lower limit of 1 keeps a picture without height from causing a division by zero.
    icon->setScale(ICON_SIZE / std::max(icon->height(), 1.0));
    icon->setPosition(ICON_CENTER_X, middle);
}

void Meter::setPourcent() {
    // Only a time meter has no label, and it does not show the stars.
    if (!_label) {
        return;
    }
    const CharacterVO& character = User::getCurrentCharacter();
    const int stars = character.stars();
    const bool countsStars = _type == Type::Star;
    _label->setText(countsStars ? fmt::format("{}/{}", stars, Config::TOTAL_STARS)
                                : fmt::format("Level : {}", character.powerLevel));
    const double filled = countsStars ? portion(stars, 0, Config::TOTAL_STARS) : portionOfPowerLevel(stars);
    tween(*this, FILL_SECONDS).to(filledWidth(), _fullWidth * filled);
}

void Meter::decrease(double tempo) {
    // Stops a drain or a fade that is still running, so that a restarted meter does not work
    // against its old tweens.
    Tweens::remove(*this);
    alpha = 1;
    filledWidth() = _fullWidth;
    // Tweens count in seconds, so a tempo of 5000 becomes 5. The linear ease makes the bar's
    // length proportional to the time left.
    tween(*this, tempo / 1000).to(filledWidth(), 0).ease(Ease::Linear).onEnd(*this, [this] {
        tween(*this, FADE_SECONDS).to(alpha, 0);
        dispatchEvent(END);
    });
}

void Meter::clear() {
    // With the tween goes its end callback, which is why no END follows.
    Tweens::remove(*this);
    alpha = 0;
}

} // namespace vuzido
