/// The one sprite that shows a profile picture inside itself, fetching it when need be.
///
///     Avatar::getInstance().load(Avatar::REFERER);
///     addChild(share(Avatar::getInstance()));
///
/// Whoever places it may dispose of it: the next `load` shows a picture again.
#pragma once

#include "game/player/PictureCache.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class Avatar final : public Sprite {
public:
    enum Type { ME, ROUND_ME, REFERER, ROUND_REFERER };

    /// A picture that had to be fetched is now shown.
    static constexpr std::string_view LOADED = "onAvatarLoaded";

    Avatar();
    static Avatar& getInstance();

    /// Afterwards `UserVO::defaultAvatar` tells whether the game's own picture stands in.
    void load(Type type = ME);
    /// A new container with the referrer's framed head, in picture pixels; null until `ROUND_REFERER` is cached.
    /// It sets `UserVO::defaultAvatar` as `load` does.
    Ref<Sprite> getRoundAvatar() const;

    void reset();

private:
    PictureCache _pictures;
    PictureCache::Key _wanted;
    /// Owns the subscriptions, which must outlast a `dispose`.
    Owner _lifetime;
};

} // namespace vuzido
