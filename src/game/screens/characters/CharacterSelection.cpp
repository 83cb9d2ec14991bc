/*
 * Lays out the character cards on a page and reacts to the one that is chosen. A card's TRIGGERED
 * event leads to choose(), which stores the character and opens the next page. The cards spring in
 * one after another.
 */
#include "game/screens/characters/CharacterSelection.h"

#include "game/data/Config.h"
#include "game/data/Pages.h"
#include "game/player/User.h"
#include "game/screens/characters/CharacterSlot.h"
#include "game/screens/common/Menu.h"
#include "game/shell/PageManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

#include <cmath>

namespace vuzido {

namespace {

constexpr double HEADING_SCALE = 0.9, HEADING_GAP = 16;
constexpr double CARDS_TOP = 150, CARDS_MARGINS = 160;
constexpr double ENTRY_STAGGER = 0.3;

void choose(int character) {
    Menu::playClick();
    User::setCurrentCharacter(character);
    // In the tutorial the position is set to the very first level, because GAME is opened
    // directly, without a choice on the map.
    if (User::tutorialZone()) {
        User::setCurrentWorld(0);
        User::setCurrentScene(0);
        User::setCurrentLevel(0);
    }
    PageManager::getInstance().open(User::tutorialZone() ? Pages::GAME : Pages::MAP);
}

} // namespace

void CharacterSelection::construct() {
    Menu::addBackdrop(*this, "character_background");
    const auto back = Menu::addBackButton(*this, [] { PageManager::getInstance().open(Pages::HOME); });

    const auto heading = Layout::picture(*this, "Text - select your character", HEADING_SCALE);
    heading->touchable = false;
    Layout::centerAcross(*heading, back->height() + asw(HEADING_GAP));

    constexpr int COUNT = Config::CHARACTERS.size();
    // aw() measures down the page here and ah() across it. If aw() were 960 and asw() changed
    // nothing, four cards would get (960 - 160) / 4 = 200 each, with centres at 250, 450, 650 and
    // 850.
    const double pitch = std::floor(aw() - asw(CARDS_MARGINS)) / COUNT;
    for (int character = 0; character < COUNT; ++character) {
        const auto card = add<CharacterSlot>(character);
        card->centerPivot();
        Scale::basedOnHeight(*card);
        card->setPosition(ah() / 2, asw(CARDS_TOP) + (character + 0.5) * pitch);
        card->addEventListener(Event::TRIGGERED, *this, [character] { choose(character); });
        // Comes after the scaling, since the spring takes half of the card's final scale. The
        // cards start at 0, 0.3, 0.6 and 0.9.
        Menu::springIn(*card, character * ENTRY_STAGGER, card->scaleX / 2);
    }
}

} // namespace vuzido
