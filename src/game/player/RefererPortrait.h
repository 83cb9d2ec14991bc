/// The referrer's full-size picture. It is empty at first, and fills itself when the picture has arrived.
///
///     content->add<RefererPortrait>()->setPosition(boxLeft - asw(80), boxTop + asw(105));
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class RefererPortrait final : public Sprite {
public:
    /// The scales of the referrer's own picture and of the smaller one that stands in for it; the width factor comes
    /// on top. With the usual two, either is 400 by 600 design units.
    explicit RefererPortrait(double ownScale = 0.5, double defaultScale = 0.63);
};

} // namespace vuzido
