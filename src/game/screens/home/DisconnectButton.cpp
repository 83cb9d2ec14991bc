#include "game/screens/home/DisconnectButton.h"

#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"

namespace vuzido {

namespace {

constexpr double TEXT_SIZE = 40;
/// The button's face lies above its lip and shadow.
constexpr double TEXT_LIFT = 5;

Texture face() {
    return Atlas::getCommonTexture("buttons/Blue_Button");
}

} // namespace

DisconnectButton::DisconnectButton() : HoverButton(face(), "LOG OUT", face(), face(), true) {
    label().restyle() = Menu::outlined(TEXT_SIZE);
    label().y = -TEXT_LIFT;
}

} // namespace vuzido
