/// A screen shown over the page. The game's popups derive from AppPop.
#pragma once

#include "game/shell/AbstractScreen.h"

namespace vuzido {

/// What runs when a popup hides: `{*this, [this] { resume(); }}`. It takes nothing, or the popup's `backParams`.
/// It does not run once its owner has gone.
class BackFunction final {
public:
    BackFunction() = default;

    template <class Function>
    BackFunction(const Owner& owner, Function function)
        : _call(guarded(owner, [function = std::move(function)]([[maybe_unused]] std::string_view argument) {
              if constexpr (std::is_invocable_v<const Function&>) {
                  function();
              } else {
                  function(argument);
              }
          })) {}

    void operator()(std::string_view argument) const {
        if (_call) {
            _call(argument);
        }
    }

private:
    std::function<void(std::string_view)> _call;
};

class AbstractPopup : public AbstractScreen {
public:
    virtual void show(const ScreenParams& params, BackFunction backFunction, std::string backArgument);

    /// Hiding will run nothing: for a popup that is about to lead elsewhere by itself.
    void cancelCallback();
    /// The usual handler of a close button.
    static void closePop();
    /// Lets a popup be told which object closes it. The base has no use for one.
    virtual void setClose(DisplayObject&) {}

    /// Whether a touch on the backdrop closes it.
    bool closable = false;
    BackFunction back;
    std::string backParams;

protected:
    void endHide() override;
};

} // namespace vuzido
