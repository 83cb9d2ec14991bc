/*
 * Turns item ids and picture names into clips, and items into title pictures, from one table of
 * textures and scales. Both clip lookups end in clipOf, except for the heap of gems, which has no
 * row in the table and gets its own branch.
 */
#include "game/screens/shop/ShopFactory.h"

#include "game/player/ConstantesShop.h"
#include "game/shell/Atlas.h"

namespace vuzido::ShopFactory {
namespace {

struct Art {
    std::string_view img;
    std::string_view frames;
    // Used by the rows that give no scale. The two chests are shown at 0.6.
    double scale = 1;
};

/// By item id.
constexpr Art ART[] = {
    {"Green_bottle", "animations/Green_Bottle_Frame"},
    {"Pink_bottle", "animations/Pink_Bottle_Frame"},
    {"Orange_bottle", "animations/Orange_Bottle_Frame"},
    {"Red_treasurebox", RED_CHEST, 0.6},
    {"Pink_treasurebox", PINK_CHEST, 0.6},
    {"Lightning_bubble", "animations/Lighting_Frame"},
    {"Red_snail", "animations/Red_Snail_Frame"},
    {"Blue_snail", "animations/Blue_Snail_Frame"},
    {"Binoculars", "animations/Frame"},
};

Ref<DalloClip> clipOf(const Art& art) {
    auto clip = make<DalloClip>(Atlas::getShopTextures(art.frames), CLIP_FPS);
    clip->setScale(art.scale);
    return clip;
}

} // namespace

// The heap of gems is tested first, because its id is not looked up in the table. Otherwise the id
// is the row, so the rows must keep the order of the item ids: 0 is the green bottle and 8 the
// binoculars. A negative id, or one past the last row, gives null.
Ref<DalloClip> getItemClip(int id) {
    if (id == ConstantesShop::GEMS_100) {
        return make<DalloClip>(Atlas::getCommonTextures("gems_shop/free"), 1);
    }
    return id >= 0 && id < std::ssize(ART) ? clipOf(ART[id]) : nullptr;
}

Ref<DalloClip> getPictureClip(std::string_view img) {
    const auto art = std::find_if(std::begin(ART), std::end(ART), [img](const Art& known) { return known.img == img; });
    // Falls back on the gems, so an unknown name does not lead to null as an unknown id does.
    return art != std::end(ART) ? clipOf(*art) : getItemClip(ConstantesShop::GEMS_100);
}

Ref<Image> getTitle(const ShopItemVO& item) {
    return make<Image>(Atlas::getShopTexture("item_titles/" + item.name));
}

} // namespace vuzido::ShopFactory
