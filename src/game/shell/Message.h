/// The banner that slides in at the bottom of the screen, and out again three seconds later.
#pragma once

#include "platform/display/Sprite.h"

namespace vuzido {

class Message final : public Sprite {
public:
    static Message& getInstance();

    /// Replaces a banner that is still showing.
    void show(std::string_view message);
    /// The next getInstance() gives a new banner.
    void dispose() override;

    /// Always one strip high, whatever it holds.
    Rect boundsUnder(const Matrix& matrix) const override;
};

} // namespace vuzido
