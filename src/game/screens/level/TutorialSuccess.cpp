/*
 * Stacks the popup from top to bottom with one Column: the hero before a burst, the banner, two
 * texts and a button. That button and the one at the bottom both run openMap, whose `tutorial`
 * flag makes Map::build start the coached tour of the map.
 */
#include "game/screens/level/TutorialSuccess.h"

#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/play/Character.h"
#include "game/screens/common/Column.h"
#include "game/shell/PageManager.h"

namespace vuzido {
namespace {

constexpr double BURST_DROP = 50;
constexpr double BANNER_OVERLAP = 40;

/// The map's loader takes this popup's place.
void openMap() {
    PageManager::getInstance().open(Pages::MAP, MapParams{.tutorial = true});
}

} // namespace

TutorialSuccess::TutorialSuccess() {
    _pop = Box::fitted({569, 700}, Box::PLAIN);
}

void TutorialSuccess::construct() {
    AppPop::construct();
    Column column(*_flatContent, _pop->bounds());
    addHeroAndBanner(column);
    column.text("You have Passed the Tutorial Levels!", 32).gap(10);
    column.text("Now you are ready for your mission to\ndefeat the evil sorcerer and save the world!", 25).gap(24);
    // The texts go in before the flattening, and the buttons after it.
    _flattenAssets();

    column.put(*Layout::button(*content, "tutorial/Map", *this, openMap));
    addBottomButton("Go_to_World", openMap);
}

void TutorialSuccess::addHeroAndBanner(Column& column) {
    _addBrust(column.next() + Point{0, asw(BURST_DROP)}, *content);
    const auto hero = addHero(Character::WIN, 1);
    // Both gaps are negative, so they move the column back up: first by half the hero's height,
    // then by 40 to lay the banner over his lower edge.
    column.gap(-hero->localBounds().height / 2).put(*hero).gap(-BANNER_OVERLAP);
    column.put(*Layout::picture(*content, "tutorial/Congrats"));
}

} // namespace vuzido
