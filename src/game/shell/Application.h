/// The base of the game's main class: sizes the stage, makes the root screen, and holds the program still and silent
/// while it is in the background.
///
/// The game is upright, yet the screen's long side is called its width throughout, and the short side its height.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Application : public Owner {
public:
    enum Viewport {
        VIEWPORT_SCALED_AND_CROPED = 1, ///< The stage has the design size, and is fitted into the screen.
        VIEWPORT_FULL_SIZE = 2,         ///< The stage is the screen.
    };

    struct Setup {
        std::function<Ref<Sprite>()> makeRoot;
        int designWidth = 0;
        int designHeight = 0;
        bool showStatistics = false;
        Viewport viewport = VIEWPORT_SCALED_AND_CROPED;
        Ref<DisplayObject> preloader; ///< Fills the stage until the root screen is made.
    };

    explicit Application(Setup setup);

    /// The desktop is an installed application too, but it has a keyboard and no sharing sheets.
    static bool onPhone() { return MOBILE_MODE && (IOS || ANDROID); }

    static inline bool MOBILE_MODE = false; ///< An installed application, as opposed to a web page.
    static inline bool IOS = false;
    static inline bool ANDROID = false;
    static inline int DEFAULT_WIDTH = 0;
    static inline int DEFAULT_HEIGHT = 0;
    static inline int SCREEN_WIDTH = 1024;
    static inline int SCREEN_HEIGHT = 768;
    static inline std::string DEFINITION = "HD"; ///< The last folder of every atlas path.
    static inline double ATLAS_MULTIPLIER = 1;
    static inline double SCREEN_SCALE_FACTOR_W = 1;
    static inline double SCREEN_SCALE_FACTOR_H = 1;
    static inline double SCREEN_SCALE_FACTOR = 1;

protected:
    /// The engine runs, and the root screen is about to be made.
    virtual void _ready() {}
    virtual void _activate();
    virtual void _desactivate();

private:
    static void measureScreen(const Setup& setup);

    std::optional<double> _foregroundVolume;
};

} // namespace vuzido
