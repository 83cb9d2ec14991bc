/// `Pops::IP_REFERRED`: gives the referrer's gift to a player who came through their share link.
#pragma once

#include "game/screens/account/AccountPopup.h"

namespace vuzido {

class IPReferred final : public AccountPopup {
public:
    IPReferred();

private:
    void construct() override;
};

} // namespace vuzido
