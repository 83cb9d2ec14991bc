/// Announces the new power level of the character's special bubble, and the gems that came with it.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class BubbleUpgrade final : public LevelPop {
public:
    BubbleUpgrade();

private:
    void construct() override;
    void addBubble(Column& column, std::string_view frames);
    void addGift(Column& column);
};

} // namespace vuzido
