#include "game/play/hud/ComboWord.h"

#include "game/shell/Atlas.h"
#include "game/shell/BitmapNumber.h"
#include "game/shell/ST.h"
#include "platform/display/Image.h"
#include "platform/runtime/Tween.h"

#include <array>

namespace vuzido {
namespace {

/// From the least combo up; the last word serves for all that follow.
constexpr std::array<std::string_view, 7> WORDS{"words/Good",         "words/Awesome",   "words/Awesome",
                                                "words/Fantastic",    "words/Fantastic", "words/Incredibubble",
                                                "words/Bubblelicious"};

constexpr double TIMES_DROP = 20;
constexpr double NUMBER_OVERLAP = 70;
constexpr double WORD_OVERLAP = 40;

constexpr double SCALE = 0.9;
constexpr double GROWTH = 0.6;
constexpr double MOVE_SECONDS = 0.5;
constexpr double STAY_SECONDS = 0.8;

} // namespace

ComboWord::ComboWord(int combo) {
    touchable = false;
    addPictures(combo);
    centerPivot();
    setPosition(ah() / 2, aw() / 2);
    punch();
}

void ComboWord::addPictures(int combo) {
    add<Image>(Atlas::getGameTexture("words/x"))->y = TIMES_DROP;

    const auto number = make<BitmapNumber>(combo);
    number->x = width() - NUMBER_OVERLAP;
    addChildAt(number, 0);

    const double wordLeft = width() - WORD_OVERLAP;
    const std::size_t rank = std::min(static_cast<std::size_t>(combo - LEAST_COMBO), WORDS.size() - 1);
    add<Image>(Atlas::getGameTexture(WORDS[rank]))->x = wordLeft;
}

void ComboWord::punch() {
    const double target = ST::scaleH() * SCALE;
    // On a small screen the growth is more than the whole scale, and the word would start upside down.
    setScale(std::max(target - GROWTH, 0.0));
    tween(*this, MOVE_SECONDS).scale(*this, target).ease(Ease::OutElastic);
    tween(*this, MOVE_SECONDS).delay(STAY_SECONDS).to(x, x + ah()).onEnd(*this, [this] { removeFromParent(true); });
}

} // namespace vuzido
