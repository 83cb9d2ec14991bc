/*
 * Lays out one row for each table entry in a scrolling list, with a back button to the title
 * screen. makeRow() builds a row in design units, and construct() scales it when putting it into
 * the list. The title hangs from the back button and the list's window from the box, so those two
 * come first.
 */
#include "game/screens/home/Tutorial.h"

#include "game/data/Pages.h"
#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"
#include "game/shell/Box.h"
#include "game/shell/DalloClip.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopupUtils.h"
#include "platform/display/controls/ScrollContainer.h"

#include <fmt/core.h>

namespace vuzido {

namespace {

// The views point at string literals, so an entry owns nothing. `name` and `effect` go unescaped
// into HTML text, where an angle bracket or an ampersand would be taken as markup.
struct Entry {
    std::string_view frames;
    std::string_view name;
    std::string_view effect;
};

// The rows appear in this order. Picture names are looked up as written, some with spaces and some
// with underscores.
constexpr Entry ENTRIES[] = {
    {"special/Fire_bubble", "Flame Bubble", "Destroys all bubbles in a pyramid shape above the bubbles shot at!"},
    {"special/Freeze_bubble", "Freeze Bubble",
     "Freeze bubbles over time dependent on the power level, then hit with a "
     "bubble to shatter them all!"},
    {"special/Panda_Paint_bubble", "Panda Paint Bubble",
     "Paint touching bubbles, dependent on power level, the color "
     "of the next bubble in the shooter!"},
    {"special/Music blast bubble", "Music Blast Bubble",
     "Destroy all bubbles row by row depending on the power level!"},
    {"special/Lightning bubble", "Lightning Bubble", "Destroy all bubbles of the same color!"},
    {"special/Rainbow bubble", "Rainbow Bubble", "Destroy all touching bubbles of the same color!"},
    {"special/TimeStopBubble", "Time Stop Bubble", "Stop the downward movement of all bubbles for 5 seconds!"},
    {"special/Explosion_Bubble", "Explosion Bubble", "Destroys all bubbles touching the Explosion Bubble!"},
};

constexpr double BOX_WIDTH = 556, BOX_HEIGHT = 860, BOX_DROP = 50, BOX_INSET = 20, TITLE_GAP = 10;
// A window of 556 - 2 * 20 = 516 units leaves 14 beside a row of 502, enough for the bar of 10.
constexpr double ROW_WIDTH = 502, ROW_PADDING = 16, ROW_GAP = 12;
constexpr double CLIP_CENTER = 54, CLIP_SCALE = 1.4, CLIP_FPS = 5;
constexpr double TEXT_LEFT = 106, TEXT_SIZE = 27;
constexpr Rgb TEXT_COLOR = 0xE6F4FF;

/// In design units, and as high as its text needs.
Ref<Sprite> makeRow(const Entry& entry) {
    // The text comes first because the panel's height depends on it: text 90 high gives 90 + 2 *
    // 16 = 122. The panel is then put at index 0, under the text, and the clip goes on top.
    // Shrinking is off, so long text makes a taller row and not smaller letters.
    auto row = make<Sprite>();
    TextFormat format = Menu::outlined(TEXT_SIZE, TEXT_COLOR);
    format.hAlign = HAlign::Left;
    format.shrinkToFit = false;
    format.html = true;
    const auto words = fmt::format(R"(<font color="#ffdb4d">{}</font> - {})", entry.name, entry.effect);
    const auto text =
        Layout::text(*row, {TEXT_LEFT, ROW_PADDING, ROW_WIDTH - TEXT_LEFT - ROW_PADDING, 0}, words, format);
    text->setAutoSize(AutoSize::Vertical);

    const double height = text->height() + 2 * ROW_PADDING;
    row->addChildAt(PopupUtils::build(ROW_WIDTH, height, Colors::MEDIUM_BLUE, Colors::DARK_BLUE, 1, 40, 3), 0);

    const auto clip = row->add<DalloClip>(Atlas::getCommonTextures(entry.frames), CLIP_FPS);
    clip->setScale(CLIP_SCALE);
    Layout::place(*clip, Anchor::CENTER, {CLIP_CENTER, height / 2});
    clip->play();
    return row;
}

} // namespace

void Tutorial::construct() {
    Menu::addBackdrop(*this, "character_background");
    const auto back = Menu::addBackButton(*this, [] { PageManager::getInstance().open(Pages::HOME); });

    const auto box = addChild(Box::fitted({BOX_WIDTH, BOX_HEIGHT}, Box::CREAM));
    Layout::align(*box, Anchor::CENTER, ST::screen(), {0, asw(BOX_DROP)});

    const auto title = Layout::picture(*this, "tutorial for special bubbles");
    Layout::centerAcross(*title, back->bounds().bottom() + asw(TITLE_GAP));

    const Rect window = box->bounds().inflated(-asw(BOX_INSET));
    const auto list = add<ScrollContainer>(
        window.width, window.height,
        ScrollBarStyle{.width = asw(10), .thumbLength = asw(100), .thumb = Color::of(Colors::MEDIUM_ORANGE)});
    list->setPosition(window.topLeft());

    double top = 0;
    for (const Entry& entry : ENTRIES) {
        const auto row = list->content().addChild(makeRow(entry));
        // Scaled before it is placed and measured, so that height() gives the scaled height and
        // the next row starts one gap below this one.
        Scale::basedOnWidth(*row);
        Layout::place(*row, Anchor::TOP_LEFT, {0, top});
        top += row->height() + asw(ROW_GAP);
    }
}

} // namespace vuzido
