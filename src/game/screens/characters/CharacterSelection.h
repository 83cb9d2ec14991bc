/// The four heroes' cards. Choosing one leads to the world map, or to the tutorial while that is still to be played.
#pragma once

#include "game/screens/common/AppPage.h"

namespace vuzido {

class CharacterSelection final : public AppPage {
private:
    void construct() override;
};

} // namespace vuzido
