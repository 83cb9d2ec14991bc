/*
 * Builds the title screen for the login state it finds, then keeps it in step through the player
 * record's signals. The tutorial button is placed from Play and the connect button from the
 * tutorial button, so they must be made in that order. Logging in or out swaps the connect button
 * and attaches or detaches the share button, while the gift button is merely shown or hidden.
 */
#include "game/screens/home/Home.h"

#include "game/data/Config.h"
#include "game/data/OpenParams.h"
#include "game/data/Pages.h"
#include "game/data/Pops.h"
#include "game/play/hud/SoundButton.h"
#include "game/player/User.h"
#include "game/screens/common/Menu.h"
#include "game/screens/common/sharing/SharingPopup.h"
#include "game/screens/home/DebugPanel.h"
#include "game/screens/home/DisconnectButton.h"
#include "game/shell/Atlas.h"
#include "game/shell/PageManager.h"
#include "game/shell/PopManager.h"
#include "game/shell/Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TextUtils.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr double TUTORIAL_GAP = 5, CONNECT_GAP = 10, SHARE_GAP = 20, GIFT_MARGIN = 10;
constexpr double DISCONNECT_SCALE = 0.8;
constexpr double VERSION_WIDTH = 200, VERSION_HEIGHT = 50, VERSION_SIZE = 20;
constexpr double ENTRY_STAGGER = 0.3;
constexpr double PLAY_CLICK_SOFTENING = 0.4;

// An empty `down` gives the pressed state an empty texture instead of an atlas lookup. Play uses
// this, and shows "start_down" when hovered over.
Ref<HoverButton> springy(std::string_view up, std::string_view down, std::string_view over) {
    return make<HoverButton>(Atlas::getTexture(up), "", down.empty() ? Texture() : Atlas::getTexture(down),
                             Atlas::getTexture(over), true);
}

Ref<HoverButton> springy(std::string_view picture) {
    return springy(picture, picture, picture);
}

void openCharacterSelection() {
    PageManager::getInstance().open(Pages::CHARACTER_SELECTION);
}

} // namespace

void Home::construct() {
    Menu::addBackdrop(*this, "title_background");
    addColumn();
    addMemberButtons();
    addVersion();
    if (!Config::DISTRIBUTION) {
        const auto sound = add<SoundButton>();
        Scale::basedOnWidth(*sound);
        Layout::align(*sound, Anchor::TOP_RIGHT, ST::screen());
    }
    add<DebugPanel>();
    Popup::getInstance().hide();

    // The delays are 0.3, 0.6, 0.9 and 1.2 seconds. A button that has been taken off the screen is
    // sprung too, so its field must still hold it here.
    int turn = 0;
    for (const auto& button : {_playBtn, _tutorialBtn, _connectBtn, _shareButton}) {
        boing(*button, ENTRY_STAGGER * ++turn);
    }

    // Connected after the buttons are made, because the handlers use them.
    User::signals().connected.connect(*this, [this] { connected(); });
    User::signals().prizeEntriesArrived.connect(*this, [this] { managePrizesEntries(); });
    User::signals().loggedOut.connect(*this, [this] { disconnect(); });
}

void Home::addColumn() {
    _playBtn = addButton(springy("start_normal", "", "start_down"), [this] { play(); });
    Layout::centerAcross(*_playBtn, aw() / 2);

    _tutorialBtn = addButton(springy("tutorial_normal", "tutorial_down", "tutorial_hover"), [] {
        Menu::playClick();
        PageManager::getInstance().open(Pages::TUTORIAL);
    });
    _tutorialBtn->y = _playBtn->y + _playBtn->height() + asw(TUTORIAL_GAP);

    showConnectButton(User::loggedIn());
}

void Home::addMemberButtons() {
    _shareButton = addButton(springy("buttons/Share_Button"), [this] { share(); });
    _shareButton->y = aw() - _shareButton->height() - asw(SHARE_GAP);
    // A guest's button is made and placed all the same, then taken off, so that connected() has
    // only to add it again.
    if (!User::loggedIn()) {
        _shareButton->removeFromParent();
    }

    _prizeEntriesBtn =
        Layout::button(*this, "prize/Gift_Button", *this, [] { PopManager::getInstance().open(Pops::GIFT); });
    Layout::align(*_prizeEntriesBtn, Anchor::BOTTOM_LEFT, ST::screen(), {asw(GIFT_MARGIN), -asw(GIFT_MARGIN)});
    _prizeEntriesBtn->visible = User::loggedIn();
}

void Home::addVersion() {
    const std::string version = Application::MOBILE_MODE ? Config::APP_VERSION : Config::WEB_VERSION;
    const auto label = Layout::text(*this, {0, 0, asw(VERSION_WIDTH), asw(VERSION_HEIGHT)}, "v" + version,
                                    Menu::outlined(asw(VERSION_SIZE)));
    Layout::align(*label, Anchor::BOTTOM, ST::screen());
}

// With the pivot in the middle, x and y give the button's centre, and scaling leaves that point
// still. Only x is settled here; y is the caller's to set.
Ref<HoverButton> Home::addButton(Ref<HoverButton> button, Callback onTriggered) {
    button->centerPivot();
    Scale::basedOnWidth(*button);
    button->x = ah() / 2;
    button->onTriggered(*this, std::move(onTriggered));
    return addChild(std::move(button));
}

// Makes a new button each time and discards the one before. Only construct() springs it, so a
// later swap shows at once. With a tutorial button of local height 100 the new centre lies
// asw(110) below that button's. When detached at the end, the button stays in _connectBtn, which
// construct() goes on to use.
void Home::showConnectButton(bool loggedIn) {
    if (_connectBtn) {
        _connectBtn->removeFromParent(true);
    }
    if (loggedIn) {
        _connectBtn = addButton(make<DisconnectButton>(), [] { User::disconnect(); });
        Scale::basedOnWidth(*_connectBtn, DISCONNECT_SCALE);
    } else {
        _connectBtn = addButton(springy("Connect_Button"), [] { PopManager::getInstance().open(Pops::LOGIN); });
    }
    // Not its height on screen, which is another while it springs.
    _connectBtn->y = _tutorialBtn->y + asw(_tutorialBtn->localBounds().height + CONNECT_GAP);

    // On the released web site the hosting page does the logging in.
    if (Config::DISTRIBUTION && !Application::MOBILE_MODE) {
        _connectBtn->removeFromParent();
    }
}

void Home::connected() {
    if (!User::loggedIn()) {
        return;
    }
    // The button's type tells which state is shown, so a repeated signal does not build another
    // LOG OUT button. The gift button waits for managePrizesEntries().
    if (!std::dynamic_pointer_cast<DisconnectButton>(_connectBtn)) {
        showConnectButton(true);
    }
    if (!_shareButton->parent()) {
        addChild(_shareButton);
    }
}

void Home::managePrizesEntries() {
    if (User::loggedIn()) {
        _prizeEntriesBtn->visible = true;
    }
}

void Home::disconnect() {
    _prizeEntriesBtn->visible = false;
    showConnectButton(false);
    _shareButton->removeFromParent();
}

// An `initScale` of -1 means that none was given, so it cannot be asked for as a scale.
void Home::boing(DisplayObject& button, double delay, double initScale) {
    button.touchable = false;
    Menu::springIn(button, delay, initScale == -1 ? 2 * ST::scaleW() : initScale).onEnd(button, [&button] {
        button.touchable = true;
    });
}

void Home::play() {
    // Held at zero or above: an FX_VOLUME of 1 gives 0.6, and 0.3 gives 0.
    SoundManager::getInstance().playFX("click", std::max(0.0, Config::FX_VOLUME - PLAY_CLICK_SOFTENING));
    if (User::androidDisplayBonusCode()) {
        PopManager::getInstance().open(Pops::BONUS_CODE, AccountParams{.callback = openCharacterSelection});
    } else {
        openCharacterSelection();
    }
}

void Home::share() {
    // The field keeps its dialog after Done, so this also meets one already closed. It must come
    // before the new dialog is made, or an old one still open would be in the new snapshot.
    if (_sharingPop) {
        _sharingPop->removeFromParent(true);
    }
    _sharingPop = add<SharingPopup>(ShareTopic{ShareScreen::Home});
}

} // namespace vuzido
