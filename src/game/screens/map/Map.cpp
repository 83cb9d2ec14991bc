/*
 * Builds the map page and moves it between three states: the overview, an open island and an open
 * ring of levels. `_currentIsland` and `_circle` hold the state, null for a step that is not open,
 * and onBack reads both to choose what to undo. A touched island leads to openIsland, a scene's
 * event to openCircle, and a chosen star to the game page. When `_tutorial` is set it takes over
 * the coach's messages for opening an island or a ring.
 */
#include "game/screens/map/Map.h"

#include "game/data/ConstantesScenes.h"
#include "game/data/ConstantesWorlds.h"
#include "game/data/Debug.h"
#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/Meter.h"
#include "game/play/hud/SoundButton.h"
#include "game/play/tutorial/TutorialPopup.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"
#include "game/shell/ColorUtils.h"
#include "game/shell/CustomButton.h"
#include "game/shell/Music.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Clock.h"

namespace vuzido {

namespace {

constexpr double BAR_MIDDLE = 36, BAR_GAP = 10, MARGIN = 5;
constexpr double WALLET_TOP = 70, WALLET_SCALE = 0.6;
constexpr double TITLE_TOP = 60, TITLE_HEIGHT = 100, TITLE_SIZE = 50;
constexpr double SUBTITLE_TOP = 138, SUBTITLE_HEIGHT = 44, SUBTITLE_SIZE = 32;
constexpr double PIN_DELAY_MS = 100, PRICE_MS = 5000;

void coach(int step, const TutorialData& data = {}) {
    TutorialPopup::getInstance().gotoStep(step, true, data);
}

void play(int level) {
    Menu::playClick();
    User::setCurrentLevel(level);
    PageManager::getInstance().open(Pages::GAME);
}

} // namespace

void Map::construct() {
    Music::play("menu");
    if (!params().find<MapParams>()) {
        build();
        return;
    }
    PopManager::getInstance().open(Pops::LOADER);
    Atlas::killGameAtlas();
    // The page is built in the callback, so until the pictures have loaded its members are still
    // null.
    Atlas::initMenu(*this, [this] { build(); });
}

// The tutorial popup is a shared instance that outlives this page, so its message has to be
// cleared here.
void Map::destroy() {
    TutorialPopup::getInstance().clear();
    _tutorial = nullptr;
    AppPage::destroy();
}

void Map::build() {
    PopManager::getInstance().close();
    _map = add<MapLayer>();
    for (const auto& island : _map->islands()) {
        listenTo(*island);
    }
    // Made even for the tutorial, which returns below before anything is put in it, because
    // openIsland hides the wallet without checking for null.
    _wallet = add<Sprite>();

    const auto opening = params().get<MapParams>();
    const auto mountain = std::dynamic_pointer_cast<Mountain>(_map->islandOf(Config::worldIndex(Mountain::KEY)));
    // The tutorial has no Back button, so it starts only when it can lead to a level.
    if (opening.tutorial && mountain && findLevel(Config::WORLDS, mountain->id(), 0, 0)) {
        _tutorial = make<MapTutorial>(mountain);
        return;
    }
    addWallet();
    addTopBar();
    // A world that is not on the map gives null, and the page then stays in the overview.
    if (const auto island = _map->islandOf(opening.world)) {
        resume(*island, opening.allDone);
    }
}

// `right` is kept one margin short of the next item, so that the first item stands 5 from the edge
// and the others 10 apart. At a scale of 1, an item from 5 to 55 sets `right` to 60, and the next
// one starts at 65.
void Map::addTopBar() {
    double right = 0;
    const std::initializer_list<Ref<DisplayObject>> row{Menu::addBackButton(*this, [this] { onBack(); }),
                                                        add<Meter>(Meter::Type::Bubble, "orange"),
                                                        add<Meter>(Meter::Type::Star, "yellow")};
    for (const auto& item : row) {
        Scale::basedOnHeight(*item);
        Layout::place(*item, Anchor::LEFT, {right + ash(MARGIN), asw(BAR_MIDDLE)});
        right = item->bounds().right() + ash(BAR_GAP - MARGIN);
    }
    const auto sound = add<SoundButton>();
    Scale::basedOnHeight(*sound);
    Layout::place(*sound, Anchor::RIGHT, {ah() - ash(MARGIN), asw(BAR_MIDDLE)});
}

void Map::addWallet() {
    _currencyBox = _wallet->add<CurrencyBox>(true, true, false);
    _currencyBox->setScale(WALLET_SCALE);
    _currencyBox->setPosition(ash(MARGIN), asw(WALLET_TOP));
    _currencyBox->addEventListener(CurrencyBox::GOTO_GEMSHOP, *this, [] { TutorialPopup::getInstance().pause(); });
    // The gem shop can change the balance, so the box is refreshed on leaving it, when the paused
    // coach goes on too.
    _currencyBox->addEventListener(CurrencyBox::LEAVE_GEMSHOP, *this, [this] {
        TutorialPopup::getInstance().resume();
        updateCurrency();
    });
    if (Debug::INVENTORY) {
        addInventoryButton();
    }
}

void Map::addInventoryButton() {
    const auto button = _wallet->add<CustomButton>("Inventory", "buttons/Day_Button", 14);
    Scale::basedOnWidth(*button, 1.3);
    Layout::align(*button, Anchor::BOTTOM_LEFT, ST::screen(), {ash(BAR_GAP), -asw(BAR_GAP)});
    button->onTriggered(*this, [] { PopManager::getInstance().open(Pops::INVENTORY); });
    if (User::userVo().inventory.empty()) {
        ColorUtils::applyGrey(*button);
        button->touchable = false;
    }
}

// The box is missing before build() has run and during the tutorial, so callers need not know
// whether it is there.
void Map::updateCurrency() {
    if (_currencyBox) {
        _currencyBox->update();
    }
}

void Map::listenTo(Island& island) {
    island.onTouchEnded(*this, [this, &island] { onTouchIsland(island); });
    // The handler takes the scene from the open island, not from the sender, so the event must
    // come while a scene island is open.
    island.addEventListener(SceneIsland::OPEN_SCENE, *this, [this] { openCircle(sceneIsland()->currentScene()); });
}

// Reopens the island of the level just played. A plain island is finished after openIsland, which
// has already opened its single ring. With `allDone` the pin moves on, for example from scene 1 to
// scene 2, and no ring opens; otherwise the ring of the current scene comes back.
void Map::resume(Island& island, bool allDone) {
    openIsland(island);
    SceneIsland* scenes = sceneIsland();
    if (!scenes) {
        return;
    }
    if (allDone) {
        // The title lives for as long as the island is open.
        setTimeout(*_title, PIN_DELAY_MS, [scenes] { scenes->movePin(User::currentScene() + 1); });
    } else {
        scenes->movePin(User::currentScene(), false);
        openCircle(User::currentScene());
    }
}

// The open island becomes touchable again once the camera arrives, so its touches still end up
// here. Without the check each one would open it a second time.
void Map::onTouchIsland(Island& island) {
    if (_currentIsland) {
        return;
    }
    if (island.isLocked()) {
        tellPrice(island.id());
    } else {
        openIsland(island);
    }
}

void Map::tellPrice(int world) {
    coach(ConstantesTutorial::LOCKED_WORLD,
          {.stars = Constantes::STARS_TO_UNLOCK.at(world), .world = std::string(ConstantesWorlds::NAMES.at(world))});
    // It lies over the southern islands, so it does not stay.
    _priceShown.cancel();
    // A price shown earlier has its timer cancelled first. Otherwise, with a second locked island
    // touched after 3 seconds, the old timer would wipe the new message after 2 instead of 5.
    _priceShown = setTimeout(*this, PRICE_MS, [this] {
        // By now an island may be open with a message of its own, which must stay.
        if (!_currentIsland) {
            TutorialPopup::getInstance().clear();
        }
    });
}

void Map::onBack() {
    if (!_currentIsland) {
        // From a ring on a scene island, three presses lead out: to the scenes, to the overview,
        // and to the character selection. A plain island has no scenes to return to, and an empty
        // ring leaves the scenes in view, so both go straight to the overview.
        PageManager::getInstance().open(Pages::CHARACTER_SELECTION);
    } else if (sceneIsland() && _circle && !_circle->stars().empty()) {
        closeCircle();
        coach(ConstantesTutorial::ISLAND);
    } else {
        closeIsland();
    }
}

void Map::openIsland(Island& island) {
    Menu::playClick();
    User::setCurrentWorld(island.id());
    // Set before anything below, since sceneIsland(), openCircle and the camera's callback all
    // read it.
    _currentIsland = share(island);
    _wallet->visible = false;
    _title = addChild(TextUtils::title(island.title(), ah(), asw(TITLE_HEIGHT), asw(TITLE_SIZE)));
    _title->y = asw(TITLE_TOP);

    island.zoomIn();
    // Touches wait until the camera has arrived, so that a scene cannot be picked on the way.
    island.touchable = false;
    _map->focus(island, [this] {
        _currentIsland->touchable = true;
        if (_tutorial) {
            _tutorial->onArrived();
        }
    });

    if (_tutorial) {
        _tutorial->onIslandOpened();
    } else if (sceneIsland()) {
        coach(ConstantesTutorial::ISLAND);
    } else {
        // This does not wait for the camera, so the stars set out from where the island lies on
        // the screen as the move begins.
        openCircle(0);
    }
}

void Map::closeIsland() {
    TutorialPopup::getInstance().clear();
    // The ring goes while `_currentIsland` is still set, because closeCircle needs it to bring the
    // scenes back.
    closeCircle();
    std::exchange(_title, nullptr)->removeFromParent(true);
    std::exchange(_currentIsland, nullptr)->zoomOut();
    _wallet->visible = true;
    _map->overview();
}

// Closes any earlier ring first, so there is one at most. The scenes make way for the stars but
// stay visible if the scene has no levels. The scene's name is a child of the ring and disappears
// with it.
void Map::openCircle(int scene) {
    closeCircle();
    User::setCurrentScene(scene);
    _circle = add<LevelCircle>(_currentIsland->id(), scene, _currentIsland->getGlobalPosition());
    _circle->chosen.connect(*this, play);
    if (SceneIsland* scenes = sceneIsland()) {
        scenes->showScenes(_circle->stars().empty());
        const auto name = ConstantesScenes::sceneName(scenes->key(), scene);
        _circle
            ->addChild(TextUtils::title(name, ah(), asw(SUBTITLE_HEIGHT), asw(SUBTITLE_SIZE),
                                        TextUtils::titleFilters(5, 50, 2)))
            ->y = asw(SUBTITLE_TOP);
    }
    if (_tutorial) {
        _tutorial->onCircleOpened(*_circle);
    } else {
        coach(ConstantesTutorial::SELECT_LVL);
    }
}

// May be called with no ring open, as openCircle and closeIsland both do.
void Map::closeCircle() {
    if (_circle) {
        std::exchange(_circle, nullptr)->removeFromParent(true);
    }
    if (SceneIsland* scenes = sceneIsland()) {
        scenes->showScenes(true);
    }
}

} // namespace vuzido
