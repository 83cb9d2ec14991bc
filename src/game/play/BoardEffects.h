/// Makes seen and heard what the rules have done to the grid.
#pragma once

#include "game/board/rules/DestroyerManager.h"
#include "game/board/view/QJXGridRenderer.h"

namespace vuzido::BoardEffects {

/// At this share of the effects' volume.
void playSound(std::string_view id, double loudness = 1);

void showActivation(const Activation& activation);
/// The sounds of a landing that destroyed something.
void soundHit(int combo, char shotCode);
/// Pops the popped bubbles in turn, drops the fallen ones off the screen through `floatingLayer`, and brings the
/// remaining sprites up to date.
void showClearing(const Clearing& clearing, QJXGridRenderer& renderer, Sprite& floatingLayer);

} // namespace vuzido::BoardEffects
