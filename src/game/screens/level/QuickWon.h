/// "YOU WON!", over the board while the win is being saved. It has no controls: the next popup replaces it.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class QuickWon final : public LevelPop {
public:
    QuickWon();

    void destroy() override;

private:
    void construct() override;
};

} // namespace vuzido
