/// The guide to the special bubbles: a scrolling list of all eight, each in motion beside what it does.
#pragma once

#include "game/screens/common/AppPage.h"

namespace vuzido {

class Tutorial final : public AppPage {
private:
    void construct() override;
};

} // namespace vuzido
