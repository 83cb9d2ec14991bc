/*
 * Runs one shared box for plain messages and for questions with buttons. Each opening first sets
 * whether the box is locked and whether the shader takes clicks, then rebuilds the content, and
 * then attaches the shader with the box above it. Closing detaches both and dispatches an event,
 * whether it came from a click on the box or from a choice.
 */
#include "admin/widgets/Popup.h"

#include "admin/widgets/FlatButton.h"
#include "admin/widgets/SpriteUtils.h"
#include "admin/widgets/Theme.h"
#include "platform/runtime/Runtime.h"

namespace vuzido::admin {

namespace {

constexpr Point SMALLEST_BOX{250, 100};
constexpr Point LARGEST_TEXT{400, 200};
constexpr double PADDING = 34;
constexpr double FONT_SIZE = 18;
constexpr double HINT_HEIGHT = 30;
constexpr double HINT_SIZE = 11;
constexpr Point CHOICE_SIZE{170, 32};
constexpr double CHOICE_GAP = 12;

} // namespace

Popup& Popup::getInstance(const Stage& stage) {
    return Runtime::service<Popup>(stage);
}

Popup::Popup(const Stage& stage)
    : _shader(SpriteUtils::makeRectangle(BLACK, stage.stageWidth(), stage.stageHeight(), 0.5)) {
    _shader->touchable = false;
    _box->setPosition(stage.area().center());
    // Added once for the box, which is reused for each message; the lock is looked up at the time
    // of the click.
    SpriteUtils::onClick(*_box, *this, [this] {
        if (!_locked)
            hide();
    });
}

void Popup::show(std::string_view message, bool lock) {
    // Set before `fillBox`, which reads it to decide on the closing hint.
    _locked = lock;
    _box->useHandCursor = !lock;
    _shader->touchable = false;
    fillBox(message);
    addChild(_shader);
    addChild(_box);
}

void Popup::ask(std::string_view message, std::vector<Choice> choices) {
    _locked = true;
    _box->useHandCursor = false;
    // For a question the shader takes the clicks beside the box, where a plain message lets them
    // through.
    _shader->touchable = true;
    fillBox(message, std::move(choices));
    addChild(_shader);
    addChild(_box);
}

void Popup::hide() {
    removeChildren();
    dispatchEvent(CLOSE);
}

/// The box lies around its own origin, and grows with its message and its buttons, which stand in a row under it.
void Popup::fillBox(std::string_view message, std::vector<Choice> choices) {
    const auto text =
        make<TextField>(LARGEST_TEXT.x, LARGEST_TEXT.y, message, Theme::format(FONT_SIZE, Theme::INK, HAlign::Center));
    text->centerPivot();
    text->touchable = false;
    const Rect needed = text->textBounds().inflated(PADDING);
    const double count = static_cast<double>(choices.size());
    // Two choices need 2 * 170 + 12 = 352, and with the padding a box at least 420 wide. Without
    // choices the `max` keeps the gap from counting as -12.
    const double rowWidth = count * CHOICE_SIZE.x + std::max(count - 1, 0.0) * CHOICE_GAP;
    const double rowHeight = choices.empty() ? 0 : CHOICE_SIZE.y + PADDING / 2;
    const Point size{std::max({needed.width, rowWidth + 2 * PADDING, SMALLEST_BOX.x}),
                     std::max(needed.height + rowHeight, SMALLEST_BOX.y)};

    SpriteUtils::clear(*_box);
    const auto card = Theme::addCard(*_box, Rect::spanning(size * -0.5, size * 0.5), Theme::FIELD);
    // Moves up by half of what the buttons add, 24.5 for a row of 49, so the message is centred in
    // the space above them.
    text->y -= rowHeight / 2;
    _box->addChild(text);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const auto button = _box->add<FlatButton>(choices[index].label, CHOICE_SIZE,
                                                  ButtonStyle{.color = index == 0 ? Theme::BLUE : Theme::ORANGE});
        // The row is centred on the box's origin: two buttons start at -176 and 6.
        button->setPosition(-rowWidth / 2 + static_cast<double>(index) * (CHOICE_SIZE.x + CHOICE_GAP),
                            size.y / 2 - PADDING / 2 - CHOICE_SIZE.y);
        // The callback is copied, because `choices` is gone by the time of a click.
        SpriteUtils::onClick(*button, *this, [this, chosen = choices[index].chosen] {
            // Hidden before the callback runs, so that a message opened by the callback stays
            // open. An empty callback makes a choice that merely closes.
            hide();
            if (chosen)
                chosen();
        });
    }
    if (!_locked) {
        Theme::addLabel(*card, {0, size.y - HINT_HEIGHT, size.x, HINT_HEIGHT}, "Click to close",
                        Theme::format(HINT_SIZE, Theme::MUTED, HAlign::Center));
    }
}

} // namespace vuzido::admin
