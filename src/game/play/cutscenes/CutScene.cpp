/*
 * Walks through the lines of a dialogue, one call of next() for each tap, and puts each in a new
 * bubble on its speaker's side. Older bubbles move up to make room, and a side keeps just its
 * latest one visible. Running out of lines and the skip button both send END; removing the scene
 * is left to its owner.
 */
#include "game/play/cutscenes/CutScene.h"

#include "game/board/Locator.h"
#include "game/board/input/Handler.h"
#include "game/play/cutscenes/SpeechBubble.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/ST.h"
#include "game/shell/Scale.h"
#include "platform/display/Button.h"
#include "platform/runtime/Tween.h"

namespace vuzido {
namespace {

constexpr double RISE = 90;
constexpr double RISE_SECONDS = 1;
constexpr double BOTTOM_MARGIN = 20;

Tween& raise(SpeechBubble& bubble) {
    return tween(bubble, RISE_SECONDS).to(bubble.y, bubble.y - asw(RISE));
}

} // namespace

CutScene::CutScene(double xChar1, double xChar2)
    : _left{"cutscenes/Bubble_left", xChar1, {}}, _right{"cutscenes/bubble_right", xChar2, {}} {
    if (const CutSceneVO* scene = User::currentCutScene()) {
        _vo = *scene;
    }

    _btnNext = add<Image>(Atlas::getGameTexture("cutscenes/Text_tap_to_continue"));
    Scale::basedOnWidth(*_btnNext);
    _btnNext->touchable = false;

    _btnSkip = add<Button>(Atlas::getGameTexture("cutscenes/Text_skip"));
    Scale::basedOnWidth(*_btnSkip);
    _btnSkip->onTriggered(*this, [this] { dispatchEvent(END); });

    Locator::HANDLER->onTouchEnded(*this, [this] { next(); });
    next();
}

void CutScene::setPosition() {
    // The height at which both controls are centred, in screen coordinates. The margin is measured
    // from the lower edge of the tap picture.
    const double middle = aw() - asw(BOTTOM_MARGIN) - _btnNext->height() / 2;
    const auto put = [&](DisplayObject& control, double left) {
        control.setPosition(globalToLocal({left, middle - control.height() / 2}));
    };
    put(*_btnNext, (ah() - _btnNext->width()) / 2);
    put(*_btnSkip, ah() - _btnSkip->width() - asw(6));
}

void CutScene::next() {
    if (_currentSpeech >= _vo.speech.size()) {
        dispatchEvent(END);
        return;
    }
    const SpeechVO& line = _vo.speech[_currentSpeech++];
    Side& side = line.character == User::currentCharacter() ? _left : _right;

    // The last bubble rises whichever side it is on. If the same side speaks again, the loop below
    // raises it once more, but to the same height, and fades it as well.
    if (_previousSpeech) {
        raise(*_previousSpeech);
    }
    for (const auto& earlier : side.bubbles) {
        raise(*earlier).to(earlier->alpha, 0);
    }

    // Added after the loop, so that the new bubble is not faded with the earlier ones.
    _previousSpeech = side.bubbles.emplace_back(add<SpeechBubble>());
    _previousSpeech->init(line.speech, Atlas::getGameTexture(side.picture));
    _previousSpeech->x = side.x;
}

void CutScene::destroy() {
    removeFromParent(true);
}

} // namespace vuzido
