/*
 * Takes each popup through one cycle. open() stores a request, showPending() builds the popup from
 * it, close() starts its hiding, and the END_HIDE event leads to onHidden(), which removes it and
 * shows the request that is waiting, if any.
 */
#include "game/shell/PopManager.h"

#include "platform/display/Stage.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

PopManager& PopManager::getInstance() {
    return Runtime::service<PopManager>();
}

void PopManager::dispose() {
    Runtime::dropService<PopManager>();
}

void PopManager::init(Ref<Sprite> container, Rgb color, double alpha, std::optional<Point> size) {
    const Stage& stage = Stage::getInstance();
    _layer = std::move(container);
    _area = size.value_or(Point{stage.stageWidth(), stage.stageHeight()});
    _backdrop = make<Quad>(_area.x, _area.y, color, alpha);
    _backdrop->onTouchEnded(*this, [this] {
        if (_current && _current->closable) {
            close();
        }
    });
}

void PopManager::open(std::string_view id, ScreenParams params, BackFunction back, std::string backParams) {
    if (!exists(id)) {
        return;
    }
    // Stored before the close below, since onHidden() looks for it. A further open() during the
    // hiding overwrites it, so the last request wins.
    _pending = Request{std::string(id), std::move(params), std::move(back), std::move(backParams)};
    if (_current) {
        // False keeps the close callback for a later close().
        close(false);
    } else {
        showPending();
    }
}

void PopManager::close(bool useCallback) {
    log("PopManager ::: close");
    // A popup that asks for another while it is being torn down only changes which one comes next.
    if (_current && !std::exchange(_hiding, true)) {
        _current->hide();
    }
    if (useCallback && _onClose) {
        log("close Callback");
        // Emptied before it runs, so the callback may call close() or set a successor without
        // running twice.
        std::exchange(_onClose, nullptr)();
    }
}

void PopManager::setCloseCallback(const Owner& owner, Callback callback) {
    _onClose = guarded(owner, std::move(callback));
}

void PopManager::centerCurrent() {
    if (_current) {
        // A popup of 500 by 600 in an area of 768 by 1024 lands at (134, 212).
        _current->setPosition((_area - Point{_current->width(), _current->height()}) * 0.5);
    }
}

void PopManager::showPending() {
    // Needs a pending request whose id is registered, which open() has checked.
    Request request = *std::exchange(_pending, std::nullopt);
    // Added before the popup, so it lies beneath it, and sized anew because setSize() changes only
    // the stored area.
    _layer->addChild(_backdrop)->setSize(_area.x, _area.y);
    _current = _layer->addChild(_popups.find(request.id)->second());
    _current->assemble();
    _currentId = request.id;
    centerCurrent();
    _current->addEventListener(AbstractPopup::END_HIDE, *this, [this] { onHidden(); });
    _current->show(request.params, std::move(request.back), std::move(request.backParams));
}

void PopManager::onHidden() {
    // Must be reset before the next popup is shown, or close() would never hide that one.
    _hiding = false;
    _currentId.clear();
    std::exchange(_current, nullptr)->removeFromParent(true);
    _backdrop->removeFromParent();
    if (_pending) {
        showPending();
    }
}

} // namespace vuzido
