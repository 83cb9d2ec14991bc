/*
 * Swaps in the over picture when a pointer is on the button and restores the rest picture when it
 * leaves the parent. A listener on the button starts the hover; a second one, on the parent, lasts
 * only as long as the hover and ends it.
 */
#include "game/shell/HoverButton.h"

#include "game/shell/ST.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

// An ended or cancelled touch no longer counts as over, so lifting a finger also restores the rest
// picture.
bool isOver(const TouchEvent& event, const DisplayObject& object) {
    const Touch* touch = event.getTouch(object);
    return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Cancelled;
}

} // namespace

// The base is initialised first, so it gets its copy of upState before the member takes the
// texture by move.
HoverButton::HoverButton(Texture upState, std::string_view text, Texture downState, Texture overState, bool boingEffect,
                         double boingValue)
    : Button(upState, text, std::move(downState)), _restState(std::move(upState)), _overState(std::move(overState)),
      _boingEffect(boingEffect), _boingValue(boingValue) {
    onTouch(*this, [this](const TouchEvent& event) { onPointer(event); });
}

void HoverButton::boing() {
    constexpr double SECONDS = 1;
    if (!Tweens::isTweening(*this)) {
        // The present scale becomes the target before the scale jumps, so the button springs back
        // to where it began. The guard above keeps a running spring's passing scale from becoming
        // that target.
        tween(*this, SECONDS).scale(*this, scaleX).ease(Ease::OutElastic);
        setScale(ST::scaleW() * _boingValue);
    }
}

void HoverButton::setUpState(Texture texture) {
    // The over picture must not be kept as the rest picture, or leaving the parent would have
    // nothing to restore.
    if (texture != _overState) {
        _restState = texture;
    }
    Button::setUpState(std::move(texture));
}

void HoverButton::onPointer(const TouchEvent& event) {
    // During a hover the parent's listener is in charge; a second one would replace its binding.
    if (_watchingParent.active()) {
        return;
    }
    if (_boingEffect && event.getTouch(*this)) {
        boing();
    }
    if (parent() && _overState && _overState != _restState && isOver(event, *this)) {
        setUpState(_overState);
        _watchingParent = parent()->onTouch(*this, [this](const TouchEvent& next) {
            if (!parent() || !isOver(next, *parent())) {
                _watchingParent.cancel();
                setUpState(_restState);
            }
        });
    }
}

} // namespace vuzido
