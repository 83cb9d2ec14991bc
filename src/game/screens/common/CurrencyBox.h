/// The player's gems and social points, with the "+" that leads to the gem packs.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

class CurrencyBox final : public Sprite {
public:
    static constexpr std::string_view GOTO_GEMSHOP = "onGoToGemsShop";
    static constexpr std::string_view LEAVE_GEMSHOP = "onLeaveGemsShop";

    explicit CurrencyBox(bool showPlus = false, bool columnDisplay = false, bool showSocialPoints = true);

    /// It does not follow the counts by itself.
    void update();

private:
    Ref<TextField> addCount(const Rect& bar, double left);
    void addPlus(const Rect& bar);

    Ref<TextField> _gems;
    Ref<TextField> _socialPoints;
};

} // namespace vuzido
