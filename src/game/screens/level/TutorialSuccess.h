/// Congratulates the player on the last tutorial level, and leads on to the world map.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class TutorialSuccess final : public LevelPop {
public:
    TutorialSuccess();

private:
    void construct() override;
    void addHeroAndBanner(Column& column);
};

} // namespace vuzido
