/// Announces a new prize entry, with the count for the week.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class PrizeEntries final : public LevelPop {
public:
    PrizeEntries();

private:
    void construct() override;
};

} // namespace vuzido
