/// Shows one popup at a time over a dimming backdrop. Every opening makes a new instance and replaces the popup shown
/// at once, whose back function then runs with the new one already on screen.
///
///     PopManager::getInstance().open(Pops::PAUSE, {}, {*this, [this] { resume(); }});
///
/// The close callback belongs to the manager: it outlasts replacements and runs at the next close().
#pragma once

#include "game/shell/AbstractPopup.h"
#include "platform/display/Quad.h"

#include <map>

namespace vuzido {

class PopManager final : public Owner {
public:
    using Factory = std::function<Ref<AbstractPopup>()>;

    static PopManager& getInstance();
    /// The next getInstance() gives a new, empty manager.
    static void dispose();

    /// The popup area is the stage unless a size is given.
    void init(Ref<Sprite> container, Rgb color = BLACK, double alpha = 0.2, std::optional<Point> size = std::nullopt);
    void setSize(double width, double height) { _area = {width, height}; }

    template <class Pop>
    void addPop(std::string id) {
        _popups[std::move(id)] = [] { return make<Pop>(); };
    }
    bool exists(std::string_view id) const { return _popups.contains(id); }
    const auto& registered() const { return _popups; }

    /// An unknown id does nothing.
    void open(std::string_view id, ScreenParams params = {}, BackFunction back = {}, std::string backParams = "");
    /// Hides the popup shown, if any, then runs the close callback, if any.
    void close(bool useCallback = true);

    void setCloseCallback(const Owner& owner, Callback callback);
    void preventCloseCallback() { _onClose = nullptr; }

    AbstractPopup* getCurrent() const { return _current.get(); }
    /// Empty when no popup is shown.
    const std::string& getCurrentId() const { return _currentId; }
    Quad& getBackground() const { return *_backdrop; }
    Sprite& getContainer() const { return *_layer; }
    void centerCurrent();

private:
    struct Request {
        std::string id;
        ScreenParams params;
        BackFunction back;
        std::string backParams;
    };

    void showPending();
    void onHidden();

    std::map<std::string, Factory, std::less<>> _popups;
    Ref<Sprite> _layer;
    Ref<Quad> _backdrop;
    Point _area;
    Ref<AbstractPopup> _current;
    std::string _currentId;
    std::optional<Request> _pending;
    Callback _onClose;
    bool _hiding = false;
};

} // namespace vuzido
