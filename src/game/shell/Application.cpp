/*
 * Measures the screen, sizes the stage and puts off the root screen to a later step. Measuring
 * comes first because the stage size is read from the static fields that it fills. Going to the
 * background stops the runtime and mutes the mixer; coming back undoes both.
 */
#include "game/shell/Application.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

struct Definition {
    int fromLongSide;
    const char* folder;
    double atlasMultiplier;
};

// Must run from the largest to the smallest, since the first match wins; the 0 row catches the
// rest. A long side of 1920 misses 2048 and takes HD, and 640 falls through to SD.
constexpr Definition DEFINITIONS[] = {{2048, "HDR", 0.5}, {800, "HD", 1}, {0, "SD", 2}};

} // namespace

Application::Application(Setup setup) {
    measureScreen(setup);

    Stage& stage = Stage::getInstance();
    if (setup.viewport == VIEWPORT_FULL_SIZE) {
        // The horizontal side goes first, and that is the short one, called the height.
        stage.setStageSize(SCREEN_HEIGHT, SCREEN_WIDTH);
    } else {
        stage.setStageSize(DEFAULT_HEIGHT, DEFAULT_WIDTH);
    }
    if (setup.showStatistics) {
        stage.showStatistics();
    }
    if (setup.preloader) {
        stage.addChild(setup.preloader)->setSize(stage.stageWidth(), stage.stageHeight());
    }

    Runtime::current().activated.connect(*this, [this] { _activate(); });
    Runtime::current().deactivated.connect(*this, [this] { _desactivate(); });

    // The first step comes once the host can draw, and after the main class has finished its constructor.
    setTimeout(*this, 0, [this, setup = std::move(setup)] {
        if (setup.preloader) {
            setup.preloader->removeFromParent(true);
        }
        // Virtual, so a call straight from the constructor would not reach an override in the
        // derived class.
        _ready();
        Stage::getInstance().addChildAt(setup.makeRoot(), 0);
    });
}

void Application::_activate() {
    Runtime::current().setRunning(true);
    // Hosts repeat their notices; one that ends no background must not undo the player's mute.
    if (const auto volume = std::exchange(_foregroundVolume, std::nullopt)) {
        host().audio().setMixerVolume(*volume);
    }
}

void Application::_desactivate() {
    // A repeated notice must not save the muted 0 as the player's volume. With 0.6 playing, the
    // first notice keeps 0.6, a second leaves it alone, and _activate() restores it.
    if (!_foregroundVolume) {
        _foregroundVolume = host().audio().mixerVolume();
    }
    Runtime::current().setRunning(false);
    host().audio().setMixerVolume(0);
}

void Application::measureScreen(const Setup& setup) {
    const DeviceFacts& facts = host().device().facts();
    MOBILE_MODE = facts.installed;
    IOS = contains(facts.manufacturer, "iOS");
    ANDROID = contains(facts.manufacturer, "Android");

    const auto [shortSide, longSide] = std::minmax(facts.screenWidth, facts.screenHeight);
    for (const Definition& definition : DEFINITIONS) {
        if (longSide >= definition.fromLongSide) {
            DEFINITION = definition.folder;
            ATLAS_MULTIPLIER = definition.atlasMultiplier;
            break;
        }
    }

    DEFAULT_WIDTH = setup.designWidth;
    DEFAULT_HEIGHT = setup.designHeight;
    SCREEN_WIDTH = MOBILE_MODE ? longSide : DEFAULT_WIDTH;
    SCREEN_HEIGHT = MOBILE_MODE ? shortSide : DEFAULT_HEIGHT;
    // Without the cast the integer division would drop the fraction. The design sizes must not be
    // zero.
    SCREEN_SCALE_FACTOR_W = static_cast<double>(SCREEN_WIDTH) / DEFAULT_WIDTH;
    SCREEN_SCALE_FACTOR_H = static_cast<double>(SCREEN_HEIGHT) / DEFAULT_HEIGHT;
    // The smaller factor lets the whole design fit both ways: 1024 by 768 on 1920 by 1080 gives
    // 1.875 and about 1.41, so 1.41 is used.
    SCREEN_SCALE_FACTOR = std::min(SCREEN_SCALE_FACTOR_W, SCREEN_SCALE_FACTOR_H);
}

} // namespace vuzido
