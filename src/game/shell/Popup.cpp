#include "game/shell/Popup.h"

#include "platform/display/Stage.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

constexpr Rgb PLAIN_BOX = 0xCCCCCC;
/// The share of the box that the text may fill, which keeps it off the picture's frame.
constexpr Point TEXT_SHARE{0.82, 0.68};

} // namespace

Popup::Popup(Ref<Sprite> clip, double alpha) : _box(std::move(clip)) {
    const Rect screen = Stage::getInstance().area();
    if (!_box) {
        _box = make<Sprite>();
        _box->add<Quad>(screen.width / 2, screen.height / 2, PLAIN_BOX);
    }
    _box->useHandCursor = true;
    _box->onTouchEnded(*this, [this] { dismiss(); });
    _boxSize = {_box->width(), _box->height()};

    _shade = make<Quad>(screen.width, screen.height, BLACK, alpha);
    _message = make<TextField>(_boxSize.x * TEXT_SHARE.x, _boxSize.y * TEXT_SHARE.y, "Message",
                               TextFormat{.font = "Verdana", .size = 40, .shrinkToFit = true});
    _message->name = "message";
    _message->touchable = false;
    setDimension(screen.width, screen.height);
}

Popup& Popup::getInstance(Ref<Sprite> clip, double alpha) {
    return Runtime::service<Popup>(std::move(clip), alpha);
}

void Popup::setDimension(double width, double height, bool resizeMessage) {
    const Point size{width, height};
    _shade->setSize(width, height);
    _box->setPosition((size - _boxSize) * 0.5);
    if (resizeMessage) {
        _message->setSize(width, height);
    }
    _message->setPosition((size - Point{_message->width(), _message->height()}) * 0.5);
}

void Popup::show(std::string_view text, bool lock) {
    _notice = Notice{std::string(text), lock};
    refresh();
}

void Popup::showUntilDismissed(std::string_view text) {
    if (!_insistent || !_insistent->locked) {
        _insistent = Notice{std::string(text), false};
        refresh();
    }
}

void Popup::showLoadFailure(std::string_view file) {
    error("could not load {}", file);
    const std::string_view name = file.substr(file.find_last_of('/') + 1);
    // A request that is still under way ends by hiding its message, and must not take this one with it.
    Popup& box = getInstance();
    box._insistent = Notice{fmt::format("Could not load\n{}\nPlease relaunch the game!", name), true};
    box.refresh();
}

void Popup::showNoConnection() {
    getInstance().show("Please, check your connection");
}

void Popup::withdraw(std::string_view text) {
    if (_notice && _notice->text == text) {
        hide();
    }
}

void Popup::hide() {
    _notice.reset();
    refresh();
    dispatchEvent(CLOSE);
}

void Popup::clear() {
    _insistent.reset();
    hide();
}

void Popup::dismiss() {
    if (locked()) { // It may have been locked while the finger was down.
        return;
    }
    if (std::exchange(_insistent, std::nullopt)) {
        refresh();
    } else {
        hide();
    }
}

void Popup::refresh() {
    const std::optional<Notice>& top = _insistent ? _insistent : _notice;
    if (!top) {
        removeChildren();
        return;
    }
    _message->setText(top->text);
    _box->touchable = !top->locked;
    addChild(_shade);
    addChild(_box);
    addChild(_message);
    if (top->locked) {
        // A finger that was already down on what lies beneath must not close or buy anything there when it lifts.
        Stage::getInstance().captureTouches(*_shade);
    }
}

} // namespace vuzido
