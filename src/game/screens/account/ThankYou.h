/// `Pops::THANK_YOU`: the referrer welcomes the new member. It ends the account flow.
#pragma once

#include "game/screens/account/AccountPopup.h"

namespace vuzido {

class ThankYou final : public AccountPopup {
public:
    ThankYou();

private:
    void construct() override;
};

} // namespace vuzido
