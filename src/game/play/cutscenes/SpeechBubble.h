/// One line of a cut scene, typed out in its bubble. It takes no touches.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace vuzido {

class Speech;

class SpeechBubble final : public Sprite {
public:
    SpeechBubble() { touchable = false; }

    /// The first call builds the bubble and starts the typing; a later one only makes it opaque again.
    void init(std::string_view text, const Texture& texture);

    void dispose() override;

private:
    Ref<Speech> _speech;
};

} // namespace vuzido
