/*
 * Shows a scrolling list of sample messages in a box, with a title above and a Done button below
 * that opens character selection. The box gets its size and place first, because the title, the
 * list and the button are positioned from it.
 */
#include "game/screens/home/MessageCenter.h"

#include "game/data/Pages.h"
#include "game/shell/Atlas.h"
#include "game/shell/PageManager.h"
#include "game/shell/TextUtils.h"
#include "platform/display/controls/ScrollContainer.h"

namespace vuzido {

namespace {

constexpr int SAMPLES = 15;
constexpr char SAMPLE_TEXT[] = "News of prizes and friends,\nof new worlds and new levels\nwill be shown here.";
constexpr double BOX_SCALE = 0.9, BOX_WIDER = 60, BOX_TALLER = 120, BOX_INSET = 34, GAP = 20;
constexpr double TITLE_SIZE = 60, HEADING_SIZE = 35, TEXT_SIZE = 30;
constexpr double BAR_ROOM = 20, RULE = 2, RULE_MARGIN = 10;

// `top` runs down the list in units already scaled. A field starts with height 0 and gets its real
// one from the automatic sizing, so `top` can move on only after that. The rule has a margin above
// and below: if asw() changed nothing, text ending at 200 would put the rule at 210 and the next
// heading at 222.
void fill(Sprite& list, double width) {
    double top = 0;
    const auto write = [&](std::string_view text, double size, HAlign align) {
        const auto field =
            Layout::text(list, {0, top, width, 0}, text, {.font = "Arial", .size = asw(size), .hAlign = align});
        field->setAutoSize(AutoSize::Vertical);
        top += field->height();
    };
    for (int number = 0; number < SAMPLES; ++number) {
        write("Message Title : " + std::to_string(number), HEADING_SIZE, HAlign::Center);
        write(SAMPLE_TEXT, TEXT_SIZE, HAlign::Left);
        list.add<Quad>(width, RULE, BLACK)->y = top + asw(RULE_MARGIN);
        top += RULE + 2 * asw(RULE_MARGIN);
    }
}

} // namespace

void MessageCenter::construct() {
    Layout::backdrop(*this, Atlas::getCommonBackground("island_background"));

    const auto box = Layout::picture(*this, "popups/Top_Registration_Box", BOX_SCALE);
    box->setSize(box->width() + asw(BOX_WIDER), box->height() + asw(BOX_TALLER));
    Layout::align(*box, Anchor::CENTER, ST::screen());

    const auto title = addChild(TextUtils::title("MESSAGE CENTER", ah(), asw(TITLE_SIZE + GAP), asw(TITLE_SIZE)));
    Layout::place(*title, Anchor::BOTTOM, {ah() / 2, box->y - asw(GAP)});

    const Rect window = box->bounds().inflated(-asw(BOX_INSET));
    const auto list =
        add<ScrollContainer>(window.width, window.height, ScrollBarStyle{.width = asw(10), .thumbLength = asw(100)});
    list->setPosition(window.topLeft());
    // Twice the bar's width of 10 is kept free, so that the bar does not cover the text.
    fill(list->content(), window.width - asw(BAR_ROOM));

    const auto done = Layout::button(*this, "gems_shop/Done_Button", *this,
                                     [] { PageManager::getInstance().open(Pages::CHARACTER_SELECTION); });
    Layout::centerAcross(*done, box->bounds().bottom() + asw(GAP));
}

} // namespace vuzido
