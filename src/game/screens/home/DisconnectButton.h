/// The title screen's LOG OUT button, unscaled.
#pragma once

#include "game/shell/HoverButton.h"

namespace vuzido {

class DisconnectButton final : public HoverButton {
public:
    DisconnectButton();
};

} // namespace vuzido
