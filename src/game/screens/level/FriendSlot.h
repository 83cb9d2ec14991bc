/// A stand-in for one place in a row of friends' top scores: a made-up friend with a made-up score, unscaled.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace vuzido {

class FriendSlot final : public Sprite {
public:
    /// The friend's picture shows through a round hole in `frame`.
    explicit FriendSlot(const Texture& frame);

    void destroy() { removeFromParent(true); }

private:
    void showPicture(const Texture& picture);

    Rect _frame;
};

} // namespace vuzido
