/// `Pops::PROFILE`: lists the member profile and the player record, for developers. It never shows a session id.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class Profile final : public AppPop {
private:
    void construct() override;
};

} // namespace vuzido
