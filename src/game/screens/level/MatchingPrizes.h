/// Announces the social points that the player and their referrer both won for a finished scene.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class MatchingPrizes final : public LevelPop {
public:
    MatchingPrizes();

private:
    void construct() override;
};

} // namespace vuzido
