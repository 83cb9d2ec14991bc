/*
 * Supplies the building blocks from which the level popups are put together, and their common exit
 * to the map. Static art goes into `_flatContent`, while the hero and the buttons go into
 * `content`. Positions are taken from the bounds of `_pop`, so a subclass has to set that box
 * before it uses the helpers.
 */
#include "game/screens/level/LevelPop.h"

#include "game/data/Colors.h"
#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/play/Character.h"
#include "game/player/User.h"
#include "game/screens/common/Column.h"
#include "game/shell/PageManager.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace vuzido {
namespace {

/// Where the band of a ribbon has its middle, as a share of the picture's height.
constexpr Anchor RIBBON_BAND{0.5, 0.37};
constexpr double RIBBON_SCALE = 1.2;

constexpr double GEMS_SIZE = 35, GEMS_TAIL_SIZE = 30, GEMS_GAP = 10;

} // namespace

Ref<Image> LevelPop::addHeader(std::string_view picture, double multiplier) {
    auto header = Layout::picture(*_flatContent, picture, multiplier);
    // The point 37% down the picture lands on the box's top edge: of a header 100 high, 37 stand
    // above the edge and 63 below. Ribbon and words share this point, which keeps the words on the
    // band.
    Layout::place(*header, RIBBON_BAND, Anchor::TOP.of(_pop->bounds()));
    return header;
}

void LevelPop::addRibbon(std::string_view words, double multiplier) {
    addHeader("Ribbon", RIBBON_SCALE);
    addHeader(words, multiplier);
}

Ref<Character> LevelPop::addHero(std::string_view animation, double multiplier) {
    auto hero = content->add<Character>(User::currentCharacter());
    Scale::basedOnWidth(*hero, multiplier);
    hero->anim(animation);
    return hero;
}

void LevelPop::addLightBehindText(Point center, BurstColor color, Rgb tint) {
    const auto light = make<LightBurst>(color, tint);
    light->setPosition(center);
    // Taking the index of `_flatContent` puts the light directly behind it.
    addChildAt(light, getChildIndex(*_flatContent));
}

Ref<Button> LevelPop::addBottomButton(std::string_view picture, Callback onTriggered) {
    auto button = Layout::button(*content, picture, *this, std::move(onTriggered));
    Layout::place(*button, Anchor::CENTER, Anchor::BOTTOM.of(_pop->bounds()));
    return button;
}

void LevelPop::addGems(Column& column, std::string_view picture, double multiplier, int gems, std::string_view tail) {
    const auto row = _flatContent->add<Sprite>();
    Layout::picture(*row, picture, multiplier);
    const auto append = [&](std::string_view words, double size) {
        // The row is measured anew for each text, so the tail starts after the gem count and not
        // on top of it.
        const Point end = Anchor::RIGHT.of(row->bounds());
        const auto field = Layout::text(*row, {}, words, TextUtils::format(asw(size), BLACK));
        // The field starts with an empty area and must grow to its words before it is placed by
        // its left edge.
        field->setAutoSize(AutoSize::Both);
        Layout::place(*field, Anchor::LEFT, end + Point{asw(GEMS_GAP), 0});
    };
    append(fmt::format("{} Gems", gems), GEMS_SIZE);
    if (!tail.empty()) {
        append(tail, GEMS_TAIL_SIZE);
    }
    // The row goes into the column last, when its size is final.
    column.put(*row);
}

void LevelPop::addGiver(Column& column, double size) {
    column.text(toUpper(outsideName(User::userVo().refererFirstName)), size, Colors::LIGHT_BLUE,
                {TextUtils::outline(Colors::DARK_BLUE, 6),
                 DropShadowFilter{.distance = asw(3), .angle = 90, .color = Colors::DARK_BLUE, .blur = 0}});
}

void LevelPop::leaveForMap(bool guided) {
    // Read first, because both the map's parameters and the final step depend on it, and that step
    // ends the tutorial.
    const bool skipsTutorial = User::tutorialZone();
    // Without this, closing would call back the opener, and after a result that would start the
    // next level.
    cancelCallback();
    closePop();
    PageManager::getInstance().open(
        Pages::MAP, MapParams{.world = skipsTutorial ? -1 : User::currentWorld(), .tutorial = skipsTutorial && guided});
    if (skipsTutorial) {
        User::tutorialZoneDone(true);
    }
}

} // namespace vuzido
