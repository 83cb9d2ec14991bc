/*
 * Stacks the big star, the level's number and three small stars around one origin, all chosen once
 * in the constructor.
 */
#include "game/screens/map/SlotLevel.h"

#include "game/screens/common/Menu.h"

namespace vuzido {

namespace {

constexpr Rect NUMBER{-35, -32, 70, 60};
constexpr double NUMBER_SIZE = 50;
constexpr Rgb NUMBER_OUTLINE = 0x804000, LOCKED_OUTLINE = 0x414C60;
constexpr Point STARS{0, 48};
constexpr const char* PIECES[] = {"stars_left", "stars_middle", "stars_right"};

} // namespace

SlotLevel::SlotLevel(int level, int stars, bool locked) : _level(level) {
    touchable = useHandCursor = !locked;
    Menu::addPicture(*this, locked ? "star greyed locked" : "Star", {});
    Layout::text(*this, NUMBER, std::to_string(level + 1),
                 Menu::outlined(NUMBER_SIZE, WHITE, locked ? LOCKED_OUTLINE : NUMBER_OUTLINE));
    for (const std::string piece : PIECES) {
        // Each piece uses up one won star, from the left: 2 gives two bright pieces and a grey
        // one.
        Menu::addPicture(*this, stars-- > 0 ? piece : piece + "_grey", STARS);
    }
}

} // namespace vuzido
