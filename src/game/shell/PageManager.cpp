#include "game/shell/PageManager.h"

#include "platform/runtime/Runtime.h"

namespace vuzido {

namespace {

/// Play goes from page to page for hours, and nobody goes back that far.
constexpr std::size_t MAX_HISTORY = 16;

} // namespace

PageManager& PageManager::getInstance() {
    return Runtime::service<PageManager>();
}

void PageManager::open(std::string_view id, ScreenParams params, bool force, bool histo) {
    if (!exists(id) || (id == getCurrentId() && !force)) {
        return;
    }
    _pending = Request{std::string(id), std::move(params)};
    if (!_current) {
        showPending();
        return;
    }
    if (histo) {
        if (_history.size() == MAX_HISTORY) {
            _history.erase(_history.begin());
        }
        _history.push_back(_current->id);
    }
    close();
}

void PageManager::close() {
    // A page that asks for another while it is being torn down only changes which one comes next.
    if (_current && !std::exchange(_hiding, true)) {
        _current->hide();
    }
}

void PageManager::back(std::string_view fallback) {
    std::string id(fallback);
    if (!_history.empty()) {
        id = std::move(_history.back());
        _history.pop_back();
    }
    open(id, {}, true, false);
}

void PageManager::showPending() {
    const Request request = *std::exchange(_pending, std::nullopt);
    _current = _layer->addChild(_pages.find(request.id)->second());
    _current->assemble();
    _current->id = request.id;
    _current->addEventListener(AbstractPage::END_HIDE, *this, [this] { onHidden(); });
    _current->show(request.params);
}

void PageManager::onHidden() {
    _hiding = false;
    std::exchange(_current, nullptr)->removeFromParent(true);
    if (_pending) {
        showPending();
    }
}

} // namespace vuzido
