/*
 * Prepares the global state of a run, then builds the application around a `Starter` root.
 * `prepare` runs first, as the argument of the base constructor: it resets the statics, derives
 * the release flag from the settings and picks the design size. The constructor body then scales
 * the layout, shows the launch picture, and settles logging, quick play and the session. The
 * picture stays until the root calls back through `instance`.
 */
#include "game/app/Main.h"

#include "game/app/Starter.h"
#include "game/data/Config.h"
#include "game/data/Debug.h"
#include "game/data/MemoryTracker.h"
#include "game/data/RandomManager.h"
#include "game/data/Settings.h"
#include "game/player/User.h"
#include "game/shell/AC.h"
#include "game/shell/BuiltIn.h"
#include "game/shell/Layout.h"
#include "game/shell/NativeUtils.h"
#include "platform/display/Stage.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

struct DesignSize {
    int longSide;
    int shortSide;
};

constexpr DesignSize USUAL_DESIGN{800, 600};
constexpr DesignSize SMALL_DESIGN{600, 450};
/// What screens are authored against, whichever design size is in use.
constexpr double AUTHORED_LONG_SIDE = 1024;
constexpr DesignSize TALL_PHONE{1136, 640};
constexpr Point LOG_WINDOW_PLACE{50, 20};

/// A page that is too low for the usual design gets the small one.
DesignSize designSize() {
    const std::string pageHeight = host().page() ? host().parameters().get("h") : "";
    if (!pageHeight.empty()) {
        log("h : {}", pageHeight);
    }
    // The page's height is held against the long side, 800: a height of 799 gives 600 by 450,
    // while 800, a missing height or one that is not a number gives 800 by 600.
    return parseNumber(pageHeight).value_or(USUAL_DESIGN.longSide) < USUAL_DESIGN.longSide ? SMALL_DESIGN
                                                                                           : USUAL_DESIGN;
}

// Rebuilds the address without its `sid` parameter, so that the session does not end up in the
// log.
std::string withoutSession(const std::string& address) {
    Form kept;
    for (const auto& [name, value] : Url::query(address)) {
        if (name != "sid") {
            kept.set(name, value);
        }
    }
    return Url::withQuery(Url::withoutQuery(address), kept);
}

} // namespace

// `prepare` has to be static, since it runs before the base class and the members exist.
Main::Main() : Application(prepare()) {
    instance = this;
    AC::init();
    Debug::init(Config::DISTRIBUTION);
    Debug::logSystem();
    adoptDesignScale();
    showLaunchPicture();
    info("OS : {}", host().device().facts().manufacturer);
    if (Debug::CHECK_MEMORY_LEAK) {
        MemoryTracker::setStage(Stage::getInstance());
    }
    // This must follow `prepare`, whose choice for the logger it replaces.
    setUpLogging();
    readQuickPlay();

    User::init();
    pickSession();
    if (Debug::DISTANT_XML) {
        Config::XML_URL = Settings::current().testLevels;
    }
    if (MOBILE_MODE) {
        NativeUtils::initializeNativeServices();
    }
}

void Main::applicationReady() {
    // The member is emptied before the picture is removed, so a second call finds null and does
    // nothing.
    if (const auto picture = std::exchange(_launchPicture, nullptr)) {
        picture->removeFromParent(true);
    }
}

void Main::retire() {
    instance = nullptr;
    Application::retire();
}

Application::Setup Main::prepare() {
    // These statics outlive a run, so a new one has to put them back first. The release flag is
    // set after `Config::reset`, which would otherwise come after it and could undo it.
    Config::reset();
    Debug::reset();
    RandomManager::reset();
    EveryWhereLogger::reset();
    Config::DISTRIBUTION = !Settings::current().dev;
    // A single early line would keep a release build calling for a log console for the rest of its run.
    enableLogger(!Config::DISTRIBUTION);
    BuiltIn::registerFonts();

    const DesignSize design = designSize();
    // The callback looks `instance` up when it runs. Capturing it here would keep the value from
    // before the constructor sets it.
    return {.makeRoot = [] { return make<Starter>([] { instance->applicationReady(); }); },
            .designWidth = design.longSide,
            .designHeight = design.shortSide,
            .showStatistics = Config::DEBUG,
            .viewport = VIEWPORT_FULL_SIZE};
}

void Main::adoptDesignScale() {
    // The factors are multiplied in place, so a second call would shrink them again. With a
    // default width of 800 each is multiplied by 0.78125. Both use the width, which keeps the
    // proportions.
    SCREEN_SCALE_FACTOR_W *= DEFAULT_WIDTH / AUTHORED_LONG_SIDE;
    SCREEN_SCALE_FACTOR_H *= DEFAULT_WIDTH / AUTHORED_LONG_SIDE;
    // One set of atlases serves every screen.
    DEFINITION = "HD";
    ATLAS_MULTIPLIER = 1;
}

void Main::showLaunchPicture() {
    // Only a screen of exactly 1136 by 640 gets the tall picture.
    const bool tall = SCREEN_WIDTH == TALL_PHONE.longSide && SCREEN_HEIGHT == TALL_PHONE.shortSide;
    const Resource& picture = tall ? Embed::PRELOADER_IPHONE_5 : Embed::PRELOADER;
    _launchPicture = Layout::backdrop(Stage::getInstance(), Texture::fromFile(picture.bytes()));
}

void Main::setUpLogging() {
    const bool wanted = Config::DEBUG || Debug::SCENE_LOGGER;
    if (wanted) {
        addLogger(Stage::getInstance(), LOG_WINDOW_PLACE.x, LOG_WINDOW_PLACE.y, false);
    }
    // From here on the log follows the debug flags alone, not the release flag that `prepare` went
    // by.
    enableLogger(wanted);
}

void Main::readQuickPlay() {
    if (!host().page()) {
        return;
    }
    const std::string address = host().page()->address();
    log("search : {}", withoutSession(address));
    const Form query = Url::query(address);
    // Nothing but the exact text `true` turns quick play on. `editor=true&world=2&scene=1&level=3`
    // starts level 3 of scene 1 in world 2, if `Starter` finds that it exists.
    if (query.get("editor") == "true") {
        Config::QUICK_PLAY = true;
        Config::QUICK_PLAY_PARAMS = {toInt(query.get("world")), toInt(query.get("scene")), toInt(query.get("level"))};
        const auto& [world, scene, level] = Config::QUICK_PLAY_PARAMS;
        log("Editor params : {},{},{}", world, scene, level);
    }
}

void Main::pickSession() {
    // A reference, so the assignments below write straight into the user's record.
    std::string& session = User::userVo().sessionID;
    session = MOBILE_MODE ? "" : host().parameters().get("sid");
    // On mobile the local id is always used. On the web it only stands in for a missing `sid` in a
    // development build; a release is left without a session.
    if (session.empty() && (MOBILE_MODE || !Config::DISTRIBUTION)) {
        session = User::localSID();
    }
    if (session.empty() && !MOBILE_MODE) {
        log("web version ::: NO SID");
    }
}

} // namespace vuzido
