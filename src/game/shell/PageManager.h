/// Shows one page at a time. Every opening makes a new instance, and is complete when open() returns.
///
///     PageManager::getInstance().open(Pages::MAP, MapParams{.world = 3});
#pragma once

#include "game/shell/AbstractPage.h"

#include <map>

namespace vuzido {

class PageManager final : public Owner {
public:
    using Factory = std::function<Ref<AbstractPage>()>;

    static PageManager& getInstance();

    void init(Ref<Sprite> container) { _layer = std::move(container); }

    template <class Page>
    void addPage(std::string id) {
        _pages[std::move(id)] = [] { return make<Page>(); };
    }
    bool exists(std::string_view id) const { return _pages.contains(id); }
    const auto& registered() const { return _pages; }

    /// An unknown id does nothing, nor does the current one without `force`. The popup shown stays.
    void open(std::string_view id, ScreenParams params = {}, bool force = false, bool histo = true);
    void close();
    /// Opens the page before this one, or `fallback` when there is none.
    void back(std::string_view fallback = "");

    AbstractPage* getCurrent() const { return _current.get(); }
    /// Empty when no page is shown.
    std::string getCurrentId() const { return _current ? _current->id : ""; }

private:
    struct Request {
        std::string id;
        ScreenParams params;
    };

    void showPending();
    void onHidden();

    std::map<std::string, Factory, std::less<>> _pages;
    Ref<Sprite> _layer;
    Ref<AbstractPage> _current;
    std::optional<Request> _pending;
    std::vector<std::string> _history;
    bool _hiding = false;
};

} // namespace vuzido
