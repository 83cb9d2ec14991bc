/*
 * Shows one profile picture at a time, taken from a cache or fetched into it. load() notes the
 * wanted key and either shows the cached picture at once or starts a fetch, whose arrival adds the
 * picture and dispatches LOADED. getRoundAvatar() builds a separate framed head from the same
 * cache.
 */
#include "game/player/Avatar.h"

#include "game/data/Colors.h"
#include "game/player/User.h"
#include "game/shell/Atlas.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"

namespace vuzido {
namespace {

constexpr double SHADOW_INSET = 10;
constexpr Point SHADOW_OFFSET{-5, 10};

PictureCache::Key keyOf(Avatar::Type type) {
    return {.referer = type == Avatar::REFERER || type == Avatar::ROUND_REFERER,
            .round = type == Avatar::ROUND_ME || type == Avatar::ROUND_REFERER};
}

/// Cuts a photo to a disc, over a soft shadow.
void addFramed(Sprite& head, const Texture& photo) {
    const Texture frame = Atlas::getTexture("sharers/round");
    const Point middle{frame.width() / 2, frame.height() / 2};

    const auto shadow = head.add<Shape>();
    // For a frame 100 by 100, the shadow's centre is (45, 60) and its radius 40.
    shadow->drawCircle(middle + SHADOW_OFFSET, middle.x - SHADOW_INSET, {.fill = Color::of(Colors::DARK_BLUE)});
    shadow->filter = GlowFilter{.color = Colors::DARK_BLUE};
    head.add<Image>(frame);

    const auto cut = head.add<Sprite>();
    // The mask is a second image of the frame, apart from the one displayed above; the photo is
    // stretched to the frame's size so that both cover the same area.
    cut->mask = make<Image>(frame);
    cut->add<Image>(photo)->setSize(frame.width(), frame.height());
}

} // namespace

Avatar::Avatar() {
    User::signals().picturesOutdated.connect(_lifetime, [this] { reset(); });
    _pictures.arrived.connect(_lifetime, [this](PictureCache::Key key) {
        // A picture for an earlier load() may arrive after a newer request; it must not appear in
        // place of the one now wanted.
        if (key == _wanted) {
            add<Image>(_pictures.get(key));
            dispatchEvent(LOADED);
        }
    });
}

Avatar& Avatar::getInstance() {
    return Runtime::service<Avatar>();
}

void Avatar::load(Type type) {
    _wanted = keyOf(type);
    removeChildren();
    // Asked for even when the picture is cached, because the call also sets UserVO::defaultAvatar.
    const std::string address = User::getAvatarURLFromType(type);
    if (const Texture& picture = _pictures.get(_wanted)) {
        // No LOADED here: a cached picture is already in place when load() returns.
        add<Image>(picture);
    } else {
        _pictures.fetch(_wanted, address);
    }
}

Ref<Sprite> Avatar::getRoundAvatar() const {
    const Texture& picture = _pictures.get(keyOf(ROUND_REFERER));
    if (!picture) {
        return nullptr;
    }
    // The flag may still speak of another picture.
    User::getAvatarURLFromType(ROUND_REFERER);
    auto head = make<Sprite>();
    if (User::userVo().defaultAvatar) {
        head->add<Image>(picture);
    } else {
        addFramed(*head, picture);
    }
    return head;
}

void Avatar::reset() {
    log("RESET AVATAR");
    removeChildren(true);
    _pictures.clear();
}

} // namespace vuzido
