/// A screen that fills the stage. The game's pages derive from AppPage.
#pragma once

#include "game/shell/AbstractScreen.h"

namespace vuzido {

class AbstractPage : public AbstractScreen {
public:
    virtual void show(const ScreenParams& params) { beginShow(params); }

    /// The id under which it was opened.
    std::string id;
};

} // namespace vuzido
