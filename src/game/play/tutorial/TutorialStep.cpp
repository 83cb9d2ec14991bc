/*
 * Holds the fixed table of tutorial steps and finds one by its id. Each row gives a text, a bubble
 * size, a place and possibly a follower, which TutorialPopup starts once the row's step ends. The
 * second power meter text stands outside the table, since it shares its id with the first.
 */
#include "game/play/tutorial/TutorialStep.h"

#include "game/data/ConstantesTutorial.h"

#include <algorithm>

namespace vuzido {
namespace {

using namespace ConstantesTutorial;
using Anchor = TutorialStep::Anchor;

constexpr auto SHORT = TutorialStep::Bubble::Short;
constexpr auto TALL = TutorialStep::Bubble::Tall;

// With a screen 1000 high, this puts the top edge of the speech at 75, and BOTTOM puts the bottom
// edge at 1010, just past the screen.
constexpr TutorialStep::Place UNDER_HUD{Anchor::Top, 0.075};
constexpr TutorialStep::Place HIGH{Anchor::Top, 0.25};
constexpr TutorialStep::Place CENTERED{Anchor::Center, 0.5};
/// It leaves room for the finger.
constexpr TutorialStep::Place ABOVE_LAUNCHER{Anchor::Top, 0.45};
/// The clear strip under the bubble hangs off the screen.
constexpr TutorialStep::Place BOTTOM{Anchor::Bottom, 1.01};

// Rows without a last value get next = 0 and end their chain: SHOW_SHOOTER leads to MATCH_3,
// MOVE_FINGER and SWAP_BUBBLE, then stops.
constexpr TutorialStep STEPS[] = {
    {SHOW_SHOOTER, "BUBBLES ARE LAUNCHED FROM\nTHE BUBBLE CANNON", SHORT, ABOVE_LAUNCHER, MATCH_3},
    {MATCH_3, "AIM CAREFULLY!\nMATCH 3 OR MORE BUBBLES\nOF THE SAME COLOR", TALL, UNDER_HUD, MOVE_FINGER},
    {MOVE_FINGER, "TOUCH THE SCREEN AND\nSLIDE YOUR FINGER\nTO MOVE THE AIMING LINE.", TALL, CENTERED, SWAP_BUBBLE},
    {SWAP_BUBBLE, "TOUCH HERE TO SWITCH\nTHE BUBBLES", SHORT, ABOVE_LAUNCHER},
    {POWERMETER,
     "THE POWER METER SLOWLY FILLS WITH TIME. WHEN IT'S FULL, YOUR CHARACTER EARNS A SPECIAL BUBBLE TO USE ! ", TALL,
     HIGH},
    {BIRD_SHOP,
     "THE BIRD SHOP ALLOWS YOU TO BUY BOOSTS TO USE DURING THE LEVEL. BE CAREFUL, THE BIRD WONT STAY  FOREVER !", TALL,
     CENTERED},

    {WORLD_MAP, "YOU ARE CURRENTLY ON THE WORLD MAP.\nSELECT AN ISLAND TO PLAY!", SHORT, BOTTOM},
    {ISLAND, "TOUCH A LOCATION TO START A LEVEL", SHORT, BOTTOM},
    {SELECT_LVL, "SELECT A STAR TO PLAY A LEVEL!", SHORT, BOTTOM},
    {LOCKED_WORLD, "EARN {0} STARS TO UNLOCK\n{1}", SHORT, BOTTOM},
    {MAP_WELCOME, "WELCOME TO THE WORLD MAP!\nTOUCH THE ISLAND TO PLAY", SHORT, BOTTOM},
    {CHOOSE_SCENE, "TOUCH THE FIRST STAR\nON THE ISLAND TO SELECT A LEVEL!", SHORT, BOTTOM},
    {CHOOSE_LEVEL, "TOUCH THE FIRST STAR\nTO PLAY THE FIRST LEVEL!", SHORT, BOTTOM},
};

} // namespace

// Shown as it stands, without formatting, so a placeholder here would appear literally.
const TutorialStep TutorialStep::SPECIAL_BUBBLE{
    POWERMETER, "WHEN THE POWER METER FILLS\nYOU EARN A SPECIAL BUBBLE.\nUSE IT WISELY!", TALL, CENTERED};

// Takes the first row with this id, so a second row with the same id would never be reached.
const TutorialStep* TutorialStep::find(int id) {
    const auto* found =
        std::find_if(std::begin(STEPS), std::end(STEPS), [id](const TutorialStep& step) { return step.id == id; });
    return found != std::end(STEPS) ? found : nullptr;
}

} // namespace vuzido
