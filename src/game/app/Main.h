/// The game's entry. A host makes one, after Settings::load(); all else follows from it.
#pragma once

#include "game/shell/Application.h"

namespace vuzido {

class Main final : public Application {
public:
    Main();

    /// The running game's; null when none runs.
    static inline Main* instance = nullptr;

    /// The root screen is on stage, and the launch picture can go.
    void applicationReady();

private:
    void retire() override;

    static Setup prepare();
    static void adoptDesignScale();
    void showLaunchPicture();
    static void setUpLogging();
    static void readQuickPlay();
    static void pickSession();

    Ref<DisplayObject> _launchPicture;
};

} // namespace vuzido
