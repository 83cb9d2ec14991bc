/// `Pops::WELCOME`: a welcome-back greeting. It announces a gift, but credits nothing.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class Welcome final : public AppPop {
private:
    void construct() override;
    void addPointsBar();
};

} // namespace vuzido
