/// Tells a phone's player that a newer version is out, and leads to the store. There is no way back from it.
#pragma once

#include "game/screens/common/AppPage.h"

namespace vuzido {

class Upgrade final : public AppPage {
private:
    void construct() override;
};

} // namespace vuzido
