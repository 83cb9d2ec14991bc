/// `Pops::ERROR`: the server does not know the friend that the player named. Its exits lead back to the form.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

struct ErrorParams final {
    /// The callback of the account flow.
    Callback callback;
    /// Replaces the usual text.
    std::string message;
    /// Offers Submit and Skip in place of Try Again.
    bool buttons = false;
};

class ErrorPop final : public AppPop {
public:
    ErrorPop();

private:
    void construct() override;
    void retry();
};

} // namespace vuzido
