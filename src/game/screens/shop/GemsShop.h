/// The gem packs, which the "+" of a currency box opens. It gives the pack that is touched, and takes no payment.
/// DONE leads back to the shop that `Config::LAST_POPUP` names, if any.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class InAppShopItem;

class GemsShop final : public AppPop {
public:
    GemsShop();

    void destroy() override;

private:
    void construct() override;
    void take(const InAppShopItem& tile);
    static void leave();
};

} // namespace vuzido
