#include "admin/widgets/Popup.h"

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

} // namespace

Popup& Popup::getInstance(const Stage& stage) {
    return Runtime::service<Popup>(stage);
}

Popup::Popup(const Stage& stage)
    : _shader(SpriteUtils::makeRectangle(BLACK, stage.stageWidth(), stage.stageHeight(), 0.5)) {
    _shader->touchable = false;
    _box->setPosition(stage.area().center());
    SpriteUtils::onClick(*_box, *this, [this] {
        if (!_locked)
            hide();
    });
}

void Popup::show(std::string_view message, bool lock) {
    _locked = lock;
    _box->useHandCursor = !lock;
    fillBox(message);
    addChild(_shader);
    addChild(_box);
}

void Popup::hide() {
    removeChildren();
    dispatchEvent(CLOSE);
}

/// The box lies around its own origin, and grows with its message.
void Popup::fillBox(std::string_view message) {
    const auto text =
        make<TextField>(LARGEST_TEXT.x, LARGEST_TEXT.y, message, Theme::format(FONT_SIZE, Theme::INK, HAlign::Center));
    text->centerPivot();
    text->touchable = false;
    const Rect needed = text->textBounds().inflated(PADDING);
    const Point size{std::max(needed.width, SMALLEST_BOX.x), std::max(needed.height, SMALLEST_BOX.y)};

    SpriteUtils::clear(*_box);
    const auto card = Theme::addCard(*_box, Rect::spanning(size * -0.5, size * 0.5), Theme::FIELD);
    _box->addChild(text);
    if (!_locked) {
        Theme::addLabel(*card, {0, size.y - HINT_HEIGHT, size.x, HINT_HEIGHT}, "Click to close",
                        Theme::format(HINT_SIZE, Theme::MUTED, HAlign::Center));
    }
}

} // namespace vuzido::admin
