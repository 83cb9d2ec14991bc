/*
 * Fills one shared dialog sprite afresh on each show: backdrop, box, notice and cross, then either
 * Try Again or the row of choices. The box comes before the parts that are placed by its bounds.
 * Closing removes the children, while the object itself stays for the next show.
 */
#include "game/shell/GenericPopup.h"

#include "game/shell/Atlas.h"
#include "game/shell/Box.h"
#include "game/shell/CrossButton.h"
#include "game/shell/Layout.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"
#include "platform/display/text/TextLayout.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"

namespace vuzido {

namespace {

constexpr Point BOX{554.5, 670.5};
constexpr double TEXT_SIZE = 42, TEXT_HEIGHT = 300, TEXT_MARGIN = 22, TEXT_ABOVE_BOTTOM = 65;
constexpr double PENGUIN_ABOVE_TOP = 30;
constexpr double CROSS_INSET = 50;
constexpr double BUTTON_GAP = 10, TRY_AGAIN_GAP = 20;

} // namespace

GenericPopup& GenericPopup::getInstance() {
    return Runtime::service<GenericPopup>();
}

void GenericPopup::show(std::string_view message, const std::vector<Choice>& buttons, Callback callback) {
    // Clearing first lets a second call replace an open dialog instead of stacking on it.
    dispose();
    Layout::backdrop(*this, Atlas::getCommonBackground("island_background"));
    const auto panel = addChild(Box::fitted(BOX, Box::SKY));
    Layout::align(*panel, Anchor::CENTER, ST::screen());
    const Rect box = panel->bounds();

    addNotice(message.empty() ? "Your Friend's Email\nis Incorrect" : message, box);

    const auto cross = add<CrossButton>();
    Scale::basedOnWidth(*cross);
    // The cross starts 50 units in from the box's right edge, unless that would push its picture
    // past the right side of the screen.
    cross->setPosition(std::min(box.right() - asw(CROSS_INSET), ah() - asw(cross->upState().width())), box.y);
    cross->onTriggered(*this, [this] { dispose(); });

    if (buttons.empty()) {
        const auto again = Layout::button(*this, "error/Try_Again_Button", *this, [this] { dispose(); });
        Scale::basedOnHeight(*again);
        Layout::centerAcross(*again, box.bottom() + ash(TRY_AGAIN_GAP));
    } else {
        addChoices(buttons, std::move(callback), box);
    }
}

// Lines are measured without wrapping or shrinking, to learn their natural width. The room starts
// at the text's width in a full-sized box, 554.5 - 2 * 22 = 510.5, and grows to the widest line: a
// line of 600 gives 600.
std::string GenericPopup::nameFor(std::string_view name, std::string_view beside, std::string_view message) {
    const TextFormat format = TextUtils::format(TEXT_SIZE, BLACK);
    TextFormat plain = format;
    plain.html = plain.wordWrap = plain.shrinkToFit = false;
    double room = BOX.x - 2 * TEXT_MARGIN;
    for (const std::string& line : split(message, '\n')) {
        room = std::max(room, TextLayout(line, plain, {}, {}).bounds().width);
    }
    return outsideName(name, format, room, beside);
}

// The notice stays at the origin, so screen positions hold for its children too. The text's frame
// ends 65 units above the box's bottom. Flattening comes last, when both children are in place.
void GenericPopup::addNotice(std::string_view message, const Rect& box) {
    const auto notice = add<Sprite>();
    Layout::text(*notice,
                 {box.x + asw(TEXT_MARGIN), box.bottom() - asw(TEXT_ABOVE_BOTTOM + TEXT_HEIGHT),
                  box.width - 2 * asw(TEXT_MARGIN), asw(TEXT_HEIGHT)},
                 message, TextUtils::format(asw(TEXT_SIZE), BLACK));
    Layout::centerAcross(*Layout::picture(*notice, "error/penguin_mistake00"), box.y - asw(PENGUIN_ABOVE_TOP));
    notice->touchable = false;
    notice->flatten();
}

// The order of the choices does not matter and duplicates add nothing: OK is added first, and
// CANCEL goes to its right.
void GenericPopup::addChoices(const std::vector<Choice>& buttons, Callback callback, const Rect& box) {
    const auto offers = [&](Choice choice) {
        return std::find(buttons.begin(), buttons.end(), choice) != buttons.end();
    };
    const auto row = add<Sprite>();
    if (offers(OK)) {
        Layout::button(*row, "Submit_Button", *this, [this, callback = std::move(callback)] {
            // The callback runs while the dialog is still up; without one, OK just closes it.
            if (callback) {
                callback();
            }
            dispose();
        });
    }
    if (offers(CANCEL)) {
        // The width is read before this button is added. With CANCEL alone only the gap is left,
        // and placing the row by its bounds evens that out.
        const double left = row->width() + asw(BUTTON_GAP);
        Layout::button(*row, "Skip_Button", *this, [this] { dispose(); })->x = left;
    }
    // Centres the row on the box's bottom edge, so half of it hangs below. The buttons must be in
    // by now, since the bounds come from them.
    Layout::place(*row, Anchor::CENTER, Anchor::BOTTOM.of(box));
}

} // namespace vuzido
