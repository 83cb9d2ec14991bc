/// A list of messages to the player. Nothing sends any yet, so it holds samples and no screen leads to it.
#pragma once

#include "game/screens/common/AppPage.h"

namespace vuzido {

class MessageCenter final : public AppPage {
private:
    void construct() override;
};

} // namespace vuzido
