/// The loading popup. While it is shown, its bar follows the atlas group that is loading.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class ZGLoader final : public AppPop {
public:
    /// From 0 to 100. The bar only grows.
    void updatePourcent(double pourcent);

private:
    void construct() override;

    Ref<Image> _bar;
};

} // namespace vuzido
