/// The base of the game's pages: builds its whole display in construct() when shown, and tears it down when hidden.
/// Listeners, timers, tweens and requests that belong to the page or to its children end by themselves.
#pragma once

#include "game/shell/AbstractPage.h"
#include "game/shell/Layout.h"

namespace vuzido {

class AppPage : public AbstractPage {
public:
    AppPage();

    void show(const ScreenParams& params) override;
    void hide() override;
    /// An override lets go of what lies outside the page, then calls this.
    void destroy() override;

protected:
    virtual void construct() = 0;
};

} // namespace vuzido
