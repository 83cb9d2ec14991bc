/// A tile of the gem shop. It is laid out in the units of its pictures; the shop scales it as a whole.
#pragma once

#include "game/data/GemShopVO.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class InAppShopItem final : public Sprite {
public:
    explicit InAppShopItem(GemShopVO pack);

    std::string textureID() const { return "gems_shop/" + _pack.id; }
    const std::string& itemName() const { return _pack.name; }
    int totalReward() const { return _pack.total; }

private:
    void addTotal(const Rect& box);
    void addStruckReward(const Rect& box);
    void addPicture(const Rect& box);

    GemShopVO _pack;
};

} // namespace vuzido
