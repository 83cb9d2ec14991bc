/// An item on sale: its box with both prices and its title, its clip, and a button on the bottom edge.
/// It is laid out in the units of its pictures; the shop scales it as a whole.
#pragma once

#include "game/data/ShopItemVO.h"
#include "game/shell/DalloClip.h"
#include "platform/display/Button.h"

namespace vuzido {

class ItemCard : public Sprite {
public:
    int id() const { return _id; }
    /// In social points.
    int price() const { return _price; }

protected:
    ItemCard(int id, const ShopItemVO& item, Ref<DalloClip> clip, Ref<Button> button);

    /// The box, the prices and the title.
    const Ref<Sprite> _face = add<Sprite>();
    const Ref<DalloClip> _clip;
    const Ref<Button> _button;

private:
    int _id;
    int _price;
};

} // namespace vuzido
