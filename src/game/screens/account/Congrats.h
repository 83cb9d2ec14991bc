/// `Pops::CONGRATS`: gives the gems for a bonus code, then leads on to the full registration.
#pragma once

#include "game/screens/account/AccountPopup.h"

namespace vuzido {

class Congrats final : public AccountPopup {
public:
    Congrats();

private:
    void construct() override;
};

} // namespace vuzido
