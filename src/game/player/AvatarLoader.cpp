/*
 * Fetches profile pictures into a cache and hands them out as new, scaled images. A caller first
 * uses load(), then waits for the READY event or its own callback, and then asks for the image,
 * which is null while the picture is not cached. When the pictures become outdated the cache is
 * emptied, so they must be loaded again.
 */
#include "game/player/AvatarLoader.h"

#include "game/player/MemberProfile.h"
#include "game/player/User.h"
#include "game/shell/Scale.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {

AvatarLoader::AvatarLoader() {
    User::signals().picturesOutdated.connect(*this, [this] { reset(); });
    _pictures.arrived.connect(*this, [this](PictureCache::Key key) {
        // READY carries no key, so it is sent only for the latest request.
        if (key == _wanted) {
            dispatchEvent(READY);
        }
    });
}

AvatarLoader& AvatarLoader::getInstance() {
    return Runtime::service<AvatarLoader>();
}

void AvatarLoader::load(bool referer, bool round) {
    _wanted = {referer, round};
    if (_pictures.get(_wanted)) {
        log("AVATAR::ALREADY LOADED");
        dispatchEvent(READY);
    } else {
        // The full figure stands in for a missing head too.
        _pictures.fetch(_wanted, MemberProfile::defaultPicture(false));
    }
}

void AvatarLoader::load(bool referer, bool round, const Owner& owner, Callback onReady) {
    // The caller's own key is kept, because a later load() changes _wanted but must not redirect
    // this callback.
    const PictureCache::Key wanted{referer, round};
    load(referer, round);
    // Checked after load() and before subscribing: a picture already in the cache would give no
    // arrival to wait for.
    if (_pictures.get(wanted)) {
        onReady();
        return;
    }
    // Shared because the listener has to cancel the very binding that is assigned only once the
    // listener exists.
    const auto waiting = std::make_shared<Binding>();
    *waiting = _pictures.arrived.connect(owner, [wanted, waiting, onReady = std::move(onReady)](PictureCache::Key key) {
        if (key == wanted) {
            // Cancelled so that a later arrival under the same key does not call onReady again.
            waiting->cancel();
            onReady();
        }
    });
}

Ref<Image> AvatarLoader::getAvatar(double scale) const {
    return imageOf({}, scale);
}

Ref<Image> AvatarLoader::getRefererAvatar(double scale) const {
    log("get referer avatar with {} scale", scale);
    return imageOf({.referer = true}, scale);
}

Ref<Image> AvatarLoader::getRoundRefererAvatar(double scale) const {
    return imageOf({.referer = true, .round = true}, scale);
}

void AvatarLoader::reset() {
    log("reset avatar loader");
    _pictures.clear();
}

Ref<Image> AvatarLoader::imageOf(PictureCache::Key key, double scale) const {
    const Texture& picture = _pictures.get(key);
    if (!picture) {
        return nullptr;
    }
    auto image = make<Image>(picture);
    Scale::basedOnWidth(*image, scale);
    return image;
}

} // namespace vuzido
