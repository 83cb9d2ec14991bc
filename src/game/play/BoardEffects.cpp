/*
 * Turns the results of the rules into effects and sounds, and keeps no state of its own. Cleared
 * bubbles leave the renderer as sprites: popped ones go to FXLayer, fallen ones drop through the
 * floating layer and end in BubblePool.
 */
#include "game/play/BoardEffects.h"

#include "game/board/view/BubblePool.h"
#include "game/board/view/BubbleTint.h"
#include "game/board/view/FXLayer.h"
#include "game/shell/ST.h"
#include "game/shell/SoundManager.h"
#include "platform/runtime/Tween.h"

namespace vuzido::BoardEffects {

namespace {

using namespace BubbleType;

constexpr double SOFT = 0.5;
constexpr int HIGHEST_POP = 11;
/// On average, in design units a second.
constexpr double FALL_SPEED = 700;

// The duration follows from the distance, so bubbles from any height fall equally fast on average:
// 350 design units take 0.5 seconds. InQuad starts at rest and ends at twice the average speed.
void drop(QJXBubble& bubble) {
    tween(bubble, (aw() - bubble.y) / asw(FALL_SPEED)).to(bubble.y, aw()).ease(Ease::InQuad).onEnd(bubble, [&bubble] {
        BubblePool::getInstance().add(share(bubble));
    });
}

} // namespace

void playSound(std::string_view id, double loudness) {
    SoundManager::getInstance().playFX(id, Config::FX_VOLUME * loudness);
}

void showActivation(const Activation& activation) {
    FXLayer& effects = FXLayer::getInstance();
    switch (activation.code) {
    case SPECIAL_BOMB: return effects.bombEffect(activation.cell);
    case SPECIAL_MUSIC: return effects.musicEffect(activation.area);
    case SPECIAL_PAINT: return effects.paintEffect(activation.area, bubbleTint(Config::NEXT_REGULAR_BUBBLE));
    case SPECIAL_FLAME: effects.fireEffect(activation.cell); return playSound("fire", SOFT);
    case SPECIAL_LIGHTNING:
        // Without any cells hit there is no bolt to see, but the sound still plays.
        if (!activation.area.empty()) {
            effects.ligthningEffect5();
        }
        return playSound("lightning", SOFT);
    case SPECIAL_RAINBOW: return playSound("light");
    case SPECIAL_FREEZE: return playSound("ice");
    }
}

void soundHit(int combo, char shotCode) {
    playSound("boom");
    // A combo of 1 or a special shot gives only the boom. A combo of 5 adds "pop_5", and one of 15
    // is capped at "pop_11".
    if (combo >= 2 && !isSpecial(shotCode)) {
        playSound("pop_" + std::to_string(std::min(combo, HIGHEST_POP)), SOFT);
    }
}

void showClearing(const Clearing& clearing, QJXGridRenderer& renderer, Sprite& floatingLayer) {
    for (const auto& [cell, bubble] : clearing.popped) {
        FXLayer::getInstance().pop(renderer.takeBubble(cell, bubble), cell);
    }
    for (const auto& [cell, bubble] : clearing.fallen) {
        drop(*floatingLayer.addChild(renderer.takeBubble(cell, bubble)));
    }
    renderer.updateBubbles();
}

} // namespace vuzido::BoardEffects
