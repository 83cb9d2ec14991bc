#include "game/screens/home/Upgrade.h"

#include "game/player/Links.h"
#include "game/shell/Atlas.h"
#include "game/shell/CustomButton.h"
#include "game/shell/TextUtils.h"

namespace vuzido {

namespace {

constexpr char MESSAGE[] =
    "A new version of\nVuzido Gallant\nhas been released with\na number of exciting\nnew Features\nand Enhancements!";
constexpr double BOX_GROWTH = 60, BOX_DROP = 20;
constexpr double TITLE_SIZE = 42, TEXT_SIZE = 35, BUTTON_TEXT_SIZE = 50;
constexpr double LION_SCALE = 0.95, ARROW_SCALE = 0.8, BUTTON_SCALE = 0.8;

// In design units, from the middle of the box's top edge.
constexpr Rect TITLE{-170, -42, 340, 70};
constexpr Rect TEXT{-260, 74, 520, 280};
constexpr Rect CALL{-14, 410, 230, 100};
constexpr Point LION{-134, 506}, ARROW{230, 512}, BUTTON{108, 574};

} // namespace

void Upgrade::construct() {
    const auto art = add<Sprite>();
    art->touchable = false;
    Layout::backdrop(*art, Atlas::getCommonBackground("fairy_background"));

    const auto box = Layout::picture(*art, "popups/Top_Registration_Box");
    box->setHeight(box->height() + asw(BOX_GROWTH));
    Layout::align(*box, Anchor::CENTER, ST::screen(), {0, asw(BOX_DROP)});
    const Point origin = Anchor::TOP.of(box->bounds());
    const auto put = [origin](DisplayObject& object, Point center) {
        Layout::place(object, Anchor::CENTER, origin + center * asw());
    };
    const auto write = [&](const Rect& frame, std::string_view text, const TextFormat& format) {
        put(*Layout::text(*art, {0, 0, asw(frame.width), asw(frame.height)}, text, format), frame.center());
    };

    put(*Layout::picture(*art, "Ribbon"), {0, 10});
    write(TITLE, "UPGRADE", TextUtils::format(asw(TITLE_SIZE), WHITE, TextUtils::titleFilters(4, 40, 3)));
    write(TEXT, MESSAGE, TextUtils::format(asw(TEXT_SIZE), BLACK));
    put(*Layout::picture(*art, "lion_victory07", LION_SCALE), LION);
    write(CALL, "Please\nupgrade now!", TextUtils::format(asw(TEXT_SIZE), BLACK));
    put(*Layout::picture(*art, "bonus_code/Arrow", ARROW_SCALE), ARROW);
    art->flatten();

    const auto button = add<CustomButton>("UPGRADE", "buttons/Green_Button", BUTTON_TEXT_SIZE);
    Scale::basedOnWidth(*button, BUTTON_SCALE);
    put(*button, BUTTON);
    button->onTriggered(*this, Links::devuzoVadoduz);
}

} // namespace vuzido
