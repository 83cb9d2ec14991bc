/// Keeps the pictures of the player and of the friend who referred them, for the popups that place them.
///
///     AvatarLoader& avatars = AvatarLoader::getInstance();
///     avatars.load(true, true, *this, [this, &avatars] { addChild(avatars.getRoundRefererAvatar(0.6)); });
///
/// It forgets them whenever the player connects or logs out. For the referrer's portrait, see `RefererPortrait`.
#pragma once

#include "game/player/PictureCache.h"
#include "platform/display/Image.h"

namespace vuzido {

class AvatarLoader final : public EventDispatcher {
public:
    /// The picture that the last `load` asked for is there.
    static constexpr std::string_view READY = "onAvatarReady";

    AvatarLoader();
    static AvatarLoader& getInstance();

    /// Sends `READY`: at once when the picture is cached, never when it cannot be had.
    void load(bool referer, bool round = false);
    /// The same, and `onReady` runs once when this very picture is there, whatever is asked for meanwhile.
    void load(bool referer, bool round, const Owner& owner, Callback onReady);

    /// A new image, at `scale` times the width factor; null while that picture is not cached.
    Ref<Image> getAvatar(double scale = 1) const;
    Ref<Image> getRefererAvatar(double scale = 1) const;
    Ref<Image> getRoundRefererAvatar(double scale = 1) const;

    void reset();

private:
    Ref<Image> imageOf(PictureCache::Key key, double scale) const;

    PictureCache _pictures;
    PictureCache::Key _wanted;
};

} // namespace vuzido
