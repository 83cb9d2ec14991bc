/// The week's prize entries, over the home page, with a way to look at the latest prize again.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class Gift final : public AppPop {
private:
    void construct() override;
    static void _showLastPrize();
};

} // namespace vuzido
