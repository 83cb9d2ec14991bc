/*
 * Loads profile pictures into slots chosen by `Key` and announces each arrival. `fetch` marks the
 * slot as busy, and `store` ends every attempt, good or bad, by replacing the slot.
 */
#include "game/player/PictureCache.h"

#include "game/player/User.h"
#include "game/shell/PictureLoader.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Url.h"

#include <utility>

namespace vuzido {

void PictureCache::fetch(Key key, const std::string& standIn) {
    // The mark covers a running fetch only. A caller that wants the cached picture has to ask
    // `get` first.
    if (std::exchange(_slots[indexOf(key)].fetching, true)) {
        return;
    }
    const std::string own = User::getAvatarURL(key.referer, key.round);
    const std::string& address = own.empty() ? standIn : own;
    log("TRY LOAD AVATAR : {}, referer ? {}", address, key.referer);
    // A profile may name a picture on the web, but never a local file.
    if (own.empty() || Url::isWeb(own)) {
        loadPicture(_fetches, address, [this, key](const Texture& picture) { store(key, picture); });
    } else {
        store(key, {});
    }
}

void PictureCache::clear() {
    // Cancelling keeps a late picture from landing in a slot that has just been emptied.
    _fetches.release();
    _slots = {};
}

void PictureCache::store(Key key, const Texture& picture) {
    // The slot is filled before the signal, so a listener can already `get` the picture.
    _slots[indexOf(key)] = {.picture = picture};
    if (picture) {
        arrived.emit(key);
    } else {
        error("AVATAR :: error while loading");
    }
}

} // namespace vuzido
