/// Greets the player at the start of a level with the items that they own. One can be used; closing starts the level.
/// A unit that was used leaves the stored progression with the next save.
#pragma once

#include "game/screens/common/AppPop.h"

namespace vuzido {

class Inventory final : public AppPop {
public:
    Inventory();

    void destroy() override;

private:
    void construct() override;
    void addHeader(const Rect& box);
    void addList(const Rect& box);
    void addButtons(const Rect& box);

    void use(int itemId);

    bool _used = false;
};

} // namespace vuzido
