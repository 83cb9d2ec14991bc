/// The title screen: Play, the guide, logging in and out, and for members sharing and the prize entries.
#pragma once

#include "game/screens/common/AppPage.h"
#include "game/shell/HoverButton.h"

namespace vuzido {

class Home final : public AppPage {
public:
    /// These three follow the player record's signals. The first two do nothing unless a member is logged in.
    void connected();
    void managePrizesEntries();
    void disconnect();

    /// Springs a button into view after `delay` seconds, from twice the usual scale unless `initScale` says otherwise.
    /// It cannot be pressed until it has come to rest.
    void boing(DisplayObject& button, double delay = 0, double initScale = -1);

private:
    void construct() override;
    void addColumn();
    void addMemberButtons();
    void addVersion();
    Ref<HoverButton> addButton(Ref<HoverButton> button, Callback onTriggered);
    void showConnectButton(bool loggedIn);

    void play();
    void share();

    Ref<HoverButton> _playBtn;
    Ref<HoverButton> _tutorialBtn;
    Ref<HoverButton> _connectBtn;
    Ref<HoverButton> _shareButton;
    Ref<Button> _prizeEntriesBtn;
    Ref<Sprite> _sharingPop;
};

} // namespace vuzido
