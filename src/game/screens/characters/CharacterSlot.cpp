/*
 * Draws one hero's card from two sources: the fixed data in Properties and the player's progress
 * in User. The two tabs lie on the same spot and one is visible at a time; a touch on the strip
 * over their headings swaps them. The hero's picture and the select button both end in a TRIGGERED
 * event, which the owner of the card listens for.
 */
#include "game/screens/characters/CharacterSlot.h"

#include "game/data/Properties.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"

namespace vuzido {

namespace {

constexpr Point NAME{455, 24}, HERO{101, 89}, SELECT{18, 157}, TABS{198, 32};
constexpr double SELECT_SCALE = 1.2;

// Inside a tab.
constexpr Point STRIP_SIZE{506, 44};
constexpr Point BUBBLE{248, 102}, BUBBLE_NAME{102, 84};
constexpr Rect POWER{7, 102, 190, 36}, DESCRIPTION{306, 46, 190, 112};
constexpr Point STARS{126, 102}, LEVELS{378, 102};
constexpr Rect STAR_COUNT{134, 96, 100, 44}, LEVEL_COUNT{370, 100, 78, 38};
constexpr Rgb BROWN = 0x804000;

} // namespace

CharacterSlot::CharacterSlot(int id) : _id(id) {
    useHandCursor = true;
    add<Image>(Atlas::getMenuTexture("Box"));
    const CharacterVO* hero = Properties::getInstance().getCharacter(id);
    // For an unknown id the card stays an empty box. The tabs are not created then, but neither is
    // the strip that would call swapTabs().
    if (!hero) {
        return;
    }
    addHero(*hero);
    addProgressTab();
    addBubbleTab(*hero);

    // An invisible quad, added last so that it lies over both tabs and receives the touch
    // whichever of them is showing.
    const auto strip = add<Quad>(STRIP_SIZE.x, STRIP_SIZE.y, WHITE, 0);
    strip->setPosition(TABS);
    strip->onTouchEnded(*this, [this] { swapTabs(); });
}

void CharacterSlot::addHero(const CharacterVO& hero) {
    Menu::addPicture(*this, "Text - " + hero.name, NAME);
    Menu::addPicture(*this, "Sprite - " + hero.name, HERO)->onTouchEnded(*this, [this] {
        dispatchEvent(Event::TRIGGERED);
    });

    // Its own TRIGGERED bubbles up as the card's.
    const auto select = add<Button>(Atlas::getMenuTexture("Button Select"));
    select->setScale(SELECT_SCALE);
    select->setPosition(SELECT);
}

void CharacterSlot::addBubbleTab(const CharacterVO& hero) {
    _tabLeft = addTab("Tab left");
    Menu::addPicture(*_tabLeft, hero.bubble, BUBBLE);
    Menu::addPicture(*_tabLeft, "Text - " + hero.bubble, BUBBLE_NAME);
    Layout::text(*_tabLeft, POWER, "Power Level " + std::to_string(User::getCharacter(_id).powerLevel),
                 Menu::outlined(22));
    Layout::text(*_tabLeft, DESCRIPTION, hero.description, Menu::outlined(20, Colors::LIGHT_BLUE));
}

void CharacterSlot::addProgressTab() {
    const CharacterVO& progress = User::getCharacter(_id);
    _tabRight = addTab("Tab Right");
    // The bubble tab is shown first. Exactly one tab has to start hidden, because swapTabs()
    // merely exchanges the two flags: with both visible, a touch would change nothing.
    _tabRight->visible = false;

    Menu::addPicture(*_tabRight, "Text - Aquired stars", STARS);
    Layout::text(*_tabRight, STAR_COUNT, "x" + std::to_string(progress.stars()), Menu::outlined(34))->restyle().hAlign =
        HAlign::Left;
    Menu::addPicture(*_tabRight, "Text - finished levels", LEVELS);
    Layout::text(*_tabRight, LEVEL_COUNT, std::to_string(progress.levelCompleted()),
                 {.font = "Verdana", .size = 26, .color = BROWN, .bold = true});
}

Ref<Sprite> CharacterSlot::addTab(std::string_view picture) {
    auto tab = add<Sprite>();
    tab->setPosition(TABS);
    // The background is the tab's first child, so what the callers add is drawn over it. Their
    // positions count from TABS: {248, 102} in a tab is {446, 134} on the card.
    tab->add<Image>(Atlas::getMenuTexture(picture));
    return tab;
}

void CharacterSlot::swapTabs() {
    Menu::playClick();
    std::swap(_tabLeft->visible, _tabRight->visible);
}

} // namespace vuzido
