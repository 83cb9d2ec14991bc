/*
 * Asks AvatarLoader for the picture and adds it as a child in the callback, scaled by whether the
 * user has an avatar URL.
 */
#include "game/player/RefererPortrait.h"

#include "game/player/AvatarLoader.h"
#include "game/player/User.h"

namespace vuzido {

RefererPortrait::RefererPortrait(double ownScale, double defaultScale) {
    touchable = false;
    AvatarLoader::getInstance().load(true, false, *this, [this, ownScale, defaultScale] {
        addChild(AvatarLoader::getInstance().getRefererAvatar(User::getAvatarURL().empty() ? defaultScale : ownScale));
    });
}

} // namespace vuzido
