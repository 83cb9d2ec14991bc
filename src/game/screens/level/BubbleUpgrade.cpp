/*
 * Fills the box from top to bottom with the news of a stronger bubble; the current character picks
 * the words, the share tag and the moving picture. Each step on the column moves it further down,
 * so addBubble() and addGift() must run in the order they are to be read. The column writes to
 * _flatContent, while the moving bubble goes to `content`.
 */
#include "game/screens/level/BubbleUpgrade.h"

#include "game/data/Rewards.h"
#include "game/player/RefererPortrait.h"
#include "game/player/User.h"
#include "game/screens/common/Column.h"
#include "game/shell/Atlas.h"
#include "game/shell/DalloClip.h"

#include <fmt/core.h>

#include <array>

namespace vuzido {
namespace {

struct Upgrade {
    std::string_view firstLine;
    // A C string, because it initialises the std::string in ShareTopic, which a string_view cannot
    // do without an explicit conversion.
    const char* shareTag;
    std::string_view frames;
};

/// By character.
constexpr std::array<Upgrade, 4> UPGRADES{{
    {"Your Fire Bubble\nupgraded to", "firebubble", "special/Fire_bubble"},
    {"Your Paint Bubble\nupgraded to", "paintbubble", "special/Panda_Paint_bubble"},
    {"Your Music Blast Bubble\nupgraded to", "musicbubble", "special/Music blast bubble"},
    {"Your Freeze Bubble\nupgraded to", "freezebubble", "special/Freeze_bubble"},
}};

constexpr Rgb DARK_RED = 0x9B0A00;
constexpr double PORTRAIT_WIDTH = 200;
constexpr Point PORTRAIT_PLACE{-6, 190};
constexpr double BUBBLE_ROOM = 240, BUBBLE_SCALE = 2, BUBBLE_FPS = 10;

} // namespace

BubbleUpgrade::BubbleUpgrade() {
    _backgroundTexture = "island_background";
    _pop = Box::fitted({569, 766}, Box::CREAM);
}

void BubbleUpgrade::construct() {
    AppPop::construct();
    // Moved before its bounds are read, since what follows is placed from them.
    _pop->y += asw(10);
    const Rect box = _pop->bounds();
    // The table must keep the order of the character numbers; at() throws for a number beyond its
    // four entries.
    const Upgrade& upgrade = UPGRADES.at(static_cast<std::size_t>(User::currentCharacter()));
    const int powerLevel = User::getCurrentCharacter().powerLevel;

    _fireworks();
    addRibbon("round_congrats", 0.8);
    _setCurrency(false);

    Column column(*_flatContent,
                  Rect::spanning(box.topLeft() + Point{asw(PORTRAIT_WIDTH), 0}, Anchor::BOTTOM_RIGHT.of(box)));
    // A guest's text starts 50 units lower, as addGift() writes one line less for guests and adds
    // no giver.
    column.gap(User::userVo().guest() ? 160 : 110)
        .text(upgrade.firstLine, 30)
        .gap(6)
        .text(fmt::format("Level {}", powerLevel), 35, DARK_RED);
    addBubble(column, upgrade.frames);
    addGift(column);
    _flattenAssets();

    content->add<RefererPortrait>(0.28, 0.46)->setPosition(box.topLeft() + PORTRAIT_PLACE * asw());
    _addSharingButton({ShareScreen::UpgradeBubble, upgrade.shareTag, powerLevel});
    Layout::place(*Layout::button(*content, "ThankYouButton", *this, closePop), Anchor::TOP_RIGHT,
                  {ah() - asw(10), box.bottom() + asw(5)});
}

void BubbleUpgrade::addBubble(Column& column, std::string_view frames) {
    // Half the room is taken before the centre and half after it. In design units, a column at 300
    // puts the bubble's centre at 420 and goes on from 540.
    const Point center = column.gap(BUBBLE_ROOM / 2).next();
    column.gap(BUBBLE_ROOM / 2);
    addLightBehindText(center, BurstColor::Yellow);

    const auto bubble = content->add<DalloClip>(Atlas::getCommonTextures(frames), BUBBLE_FPS);
    Scale::basedOnWidth(*bubble, BUBBLE_SCALE);
    Layout::place(*bubble, Anchor::CENTER, center);
    bubble->play();
}

void BubbleUpgrade::addGift(Column& column) {
    column.text("Here's a special gift of", 30);
    addGems(column, "Ruby", 0.7, Rewards::UPGRADE_BUBBLE_GEMS);
    if (User::userVo().guest()) {
        column.text("for your achievement", 30);
    } else {
        addGiver(column.text("for your achievement\nfrom your friend", 30), 55);
    }
}

} // namespace vuzido
