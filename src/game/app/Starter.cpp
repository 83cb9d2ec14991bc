/*
 * Carries the game from an empty stage to its first page and the player's connection. Reaching the
 * stage triggers `start`, which builds the layers and loads the levels; from there each step hands
 * the next one on as a callback, so a step that fails ends the chain with a message. Most steps
 * leave their results in shared state such as `Config`, `User` and the managers, which makes their
 * order matter. `onReady` is where the chain splits by version, account and platform.
 */
#include "game/app/Starter.h"

#include "game/app/Screens.h"
#include "game/app/Sounds.h"
#include "game/data/Config.h"
#include "game/data/ConstantesTutorial.h"
#include "game/data/LevelsDocument.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/data/Properties.h"
#include "game/data/RandomManager.h"
#include "game/data/Settings.h"
#include "game/network/Server.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/Connection.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "game/shell/BuiltIn.h"
#include "game/shell/CoreUtils.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/GenericPopup.h"
#include "game/shell/Layout.h"
#include "game/shell/Message.h"
#include "game/shell/Music.h"
#include "game/shell/NativeUtils.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "game/shell/TextUtils.h"
#include "platform/logger/Log.h"
#include "platform/logger/TraceUtils.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/host/Host.h"

namespace vuzido {

namespace {

using ConstantesTutorial::TUTORIAL_WORLD;

constexpr int BOARD_SEED = 42;
constexpr char PROPERTIES_PATH[] = "xml/properties.xml";
// The random number in the query makes a cached copy of a document unlikely to be served:
// `xml/properties.xml?alea=4211`.
constexpr int CACHE_BUSTERS = 10'000;
constexpr double LOADER_STAYS_MS = 500;
constexpr double QUICK_PLAY_DELAY_MS = 100;

constexpr double MESSAGE_BOX_SCALE = 0.6, MESSAGE_SIZE = 50, MESSAGE_OUTLINE = 8;
constexpr Rgb MESSAGE_COLOR = 0xFDE9A6, MESSAGE_OUTLINE_COLOR = 0x804000;

// Tutorial levels are indexes into `TUTORIALS_ZONE`, so with five entries 0 to 4 exist and 5 does
// not, and the scene plays no part. Another world needs both a name and a level in the loaded
// document.
bool levelExists(int world, int scene, int level) {
    if (world == TUTORIAL_WORLD) {
        return level >= 0 && level < std::ssize(Config::TUTORIALS_ZONE);
    }
    return world < std::ssize(Config::WORLDS_NAME) && findLevel(Config::WORLDS, world, scene, level);
}

} // namespace

Starter::Starter(Callback onStage) {
    addEventListener(Event::ADDED_TO_STAGE, *this, [this, onStage = std::move(onStage)] {
        // `Main` drops the launch picture here, before the layers are built.
        onStage();
        start();
    });
}

void Starter::start() {
    // The managers get their layers first, because the loader is opened a few lines below.
    buildLayers();
    RandomManager::setSeed(BOARD_SEED);
    registerScreens();
    PopManager::getInstance().open(Pops::LOADER);
    if (DisplayObject* loader = PopManager::getInstance().getCurrent()) {
        // Held weakly, so that start-up does not keep the loader alive once its manager has let go
        // of it.
        _loader = share(*loader);
    }
    log("Device ID : {}", User::deviceID());

    // Without a network the start-up stops here. Nothing tries again, hence the request to
    // relaunch.
    if (CoreUtils::isNetworkReachable()) {
        loadLevels();
    } else {
        CoreUtils::showModal("Connection", "Please, check your internet connection and relaunch the game!");
    }
}

/// The overlays are empty until they are used, so they can all stand in their places from the start.
void Starter::buildLayers() {
    // Later children are drawn over earlier ones: popups cover pages, the tutorial and generic
    // popups cover those, and the message box and message come on top.
    PageManager::getInstance().init(add<Sprite>());
    PopManager::getInstance().init(add<Sprite>(), BLACK, Config::POPUP_ALPHA_BACKGROUND, Point{ah(), aw()});
    addChild(share(TutorialPopup::getInstance()));
    addChild(share(GenericPopup::getInstance()));
    buildMessageBox();
    Layout::align(*addChild(share(Message::getInstance())), Anchor::BOTTOM, ST::screen());
}

void Starter::buildMessageBox() {
    const auto box = make<Sprite>();
    box->add<Image>(BuiltIn::texture(Embed::POPUP));
    Scale::basedOnHeight(*box, MESSAGE_BOX_SCALE, false);

    Popup& messageBox = Popup::getInstance(box);
    messageBox.setDimension(ah(), aw());
    messageBox.message().restyle() = TextUtils::format(ash(MESSAGE_SIZE), MESSAGE_COLOR,
                                                       {TextUtils::outline(MESSAGE_OUTLINE_COLOR, MESSAGE_OUTLINE)});
    addChild(share(messageBox));
}

// Fetches a document and lets `read` judge it. `next` runs only if `read` returns true; a security
// error, a failed request and a text that `read` refuses all end in the load failure message, and
// the chain stops.
void Starter::loadDocument(const std::string& path, std::function<bool(std::string_view)> read, Callback next) {
    const Form query{{"alea", std::to_string(randomSource().integer(0, CACHE_BUSTERS))}};
    fetch(*this, {.url = Url::withQuery(path, query)},
          [path, read = std::move(read), next = std::move(next)](const HttpResponse& response) {
              if (response.securityError) {
                  error("security error sending data");
              } else if (!response.ok()) {
                  error("error sending data: {}", response.problem());
              } else if (read(response.body)) {
                  next();
                  // Without this return a successful load would go on to show the failure message.
                  return;
              }
              Popup::showLoadFailure(path);
          });
}

// Must be called before the request it belongs to, as the callers here do, so that the handler is
// in place when the answer comes. If the connection fails, `onAnswer` is not run and the step
// after it does not start.
void Starter::expectAnswer(std::function<void(const Json&)> onAnswer) {
    Server::getInstance().expectAnswer(*this, std::move(onAnswer), [] {
        log("No connection");
        Popup::getInstance().show("Please, check your connection", true);
    });
}

void Starter::loadLevels() {
    const auto install = [](std::string_view text) {
        const auto document = LevelsDocument::read(text);
        // A text that cannot be read installs nothing, and the false below makes `loadDocument`
        // report it.
        if (document) {
            document->install();
        }
        return document.has_value();
    };
    // `Main` may have pointed this address at the test levels.
    loadDocument(Config::XML_URL, install, [this] { loadProperties(); });
}

void Starter::loadProperties() {
    const auto read = [](std::string_view text) { return Properties::getInstance().init(text); };
    loadDocument(PROPERTIES_PATH, read, [this] {
        // Pages read the progress while the server's copy may still be on its way.
        User::initData();
        checkVersion();
    });
}

void Starter::checkVersion() {
    // The server needs the game's id before the version is asked for at the end of this method.
    Server::getInstance().init(Settings::current().gameId);
    expectAnswer([this](const Json& answer) {
        TraceUtils::traceObject(answer);
        // Only noted here. Loading goes on, because the upgrade page is opened in `onReady`, once
        // the atlases are there.
        _needsUpdate = NativeUtils::needToUpdate(answer["version"].text());
        DeviceInfo::getInformations([this](int system, int deviceForm, const std::string& hardware) {
            log("registerInformations : {} {} {}", system, deviceForm, hardware);
            // Kept in the user's record for `sendDeviceFacts`, which reads them after the login.
            UserVO& player = User::userVo();
            player.system = system;
            player.deviceForm = deviceForm;
            player.hardware = hardware;
            loadResources();
        });
    });
    Server::getInstance().getVersion();
}

void Starter::loadResources() {
    log("init sounds");
    // The ids must be registered before the menu music is asked for on the next line.
    registerSounds();
    Music::play("menu");
    User::initVolume();
    Atlas::init(*this, [this] { onReady(); });
}

void Starter::onReady() {
    log("---------ready---------");
    // Only start-up's own loader, and only while it is the popup shown: in quick play the game page opens a loader of
    // its own, and a popup that opens meanwhile stays.
    if (const auto loader = _loader.lock()) {
        // `shown` is only compared, never followed, so a plain pointer is enough.
        setTimeout(*loader, LOADER_STAYS_MS, [shown = loader.get()] {
            if (PopManager::getInstance().getCurrent() == shown) {
                PopManager::getInstance().close();
            }
        });
    }
    openFirstScreen();

    // The first case that fits wins. An outdated game goes to the upgrade page and does not log
    // in. A member is connected. A guest in a web release gets an error that stays. Other guests,
    // on mobile or in development, are checked for a referrer.
    if (_needsUpdate) {
        PageManager::getInstance().open(Pages::UPGRADE);
    } else if (!User::userVo().guest()) {
        connect();
    } else if (Config::DISTRIBUTION && !Application::MOBILE_MODE) {
        Popup::getInstance().show("Error:\nConnection Failed", true);
    } else if (!User::holdsPlayForAMember()) {
        // Play held for a member waits for that member, not for an account made for this device by a share link.
        lookForReferrer();
    }
}

void Starter::openFirstScreen() {
    if (Config::QUICK_PLAY) {
        // Quick play skips the home page; `startQuickPlay` opens it only if the level is missing.
        setTimeout(*this, QUICK_PLAY_DELAY_MS, startQuickPlay);
        return;
    }
    PageManager::getInstance().open(Pages::HOME);
    if (!Config::DISTRIBUTION) {
        // For whoever times the start from outside; the log is off by now.
        host().device().trace("Home is open");
    }
}

void Starter::startQuickPlay() {
    const auto [world, scene, level] = Config::QUICK_PLAY_PARAMS;
    if (!levelExists(world, scene, level)) {
        // Cleared so that the rest of the run goes on as an ordinary game from the home page.
        Config::QUICK_PLAY = false;
        PageManager::getInstance().open(Pages::HOME);
        Popup::getInstance().showUntilDismissed("This level\ndoes not exist");
        return;
    }
    User::tutorialZoneDone(true, false);
    if (world == TUTORIAL_WORLD) {
        User::resetTutorial();
    }
    // The tutorial is not stored as a world of its own: its levels are played with world 0 as the
    // current one.
    User::setCurrentWorld(world == TUTORIAL_WORLD ? 0 : world);
    User::setCurrentScene(scene);
    User::setCurrentLevel(level);
    PageManager::getInstance().open(Pages::GAME);
}

void Starter::lookForReferrer() {
    log("Guest");
    Popup::getInstance().show("Checking Referrer...", true);
    expectAnswer([this](const Json& answer) {
        // Any other answer means there is no referrer. The user's record is then cleared and its
        // data set up again, in that order, and the player stays a guest.
        if (answer["result"].text() != "true") {
            Popup::getInstance().hide();
            User::userVo().clear();
            User::initData();
            return;
        }
        const std::string referrer = answer["info"]["ReferrerUsername"].text();
        log("Register bonus code !!! {}", referrer);
        // The code is stored before the registration starts, so it is there while the account is
        // being made.
        User::registerLocalBonusCode(referrer);
        Connection::quickRegister(referrer, "", *this, [] {
            Popup::getInstance().hide();
            // Opened only when the registration calls back; until then the locked message stays
            // up.
            PopManager::getInstance().open(Pops::IP_REFERRED);
        });
    });
    Server::getInstance().checkReferrerWithIP();
}

void Starter::connect() {
    log("Automatic login");
    Popup::getInstance().show("Connecting...", true);
    User::connect(ConnectionType::Starter, *this, [this](bool connected) {
        if (!connected) {
            return;
        }
        log("Sucess Connection");
        // The same box shows the next message, so this one must be hidden before `sendDeviceFacts`
        // puts up its own.
        Popup::getInstance().hide();
        // Device facts are sent from mobile only, and only if the system was recognised.
        if (Application::MOBILE_MODE && User::userVo().system != DeviceInfo::SYSTEM_OTHER) {
            sendDeviceFacts();
        }
    });
}

void Starter::sendDeviceFacts() {
    Popup::getInstance().show("Sending informations...");
    // The answer is only logged; its arrival is what takes the message down.
    expectAnswer([](const Json& answer) {
        TraceUtils::traceObject(answer);
        Popup::getInstance().hide();
    });
    const UserVO& player = User::userVo();
    Server::getInstance().setDeviceData(player.sessionID, User::deviceID(), player.system, player.deviceForm,
                                        player.hardware);
}

} // namespace vuzido
