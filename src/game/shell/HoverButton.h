/// A button that can show another picture under the pointer, and spring when it is touched or hovered over.
/// The over picture stays for as long as the pointer is anywhere in the button's parent.
#pragma once

#include "platform/display/Button.h"

namespace vuzido {

class HoverButton : public Button {
public:
    explicit HoverButton(Texture upState, std::string_view text = "", Texture downState = {}, Texture overState = {},
                         bool boingEffect = false, double boingValue = 1.5);

    /// Jumps to the width factor times the boing value, and springs back. Does nothing while it is springing.
    void boing();

    /// Never the over picture.
    const Texture& upState() const { return _restState; }
    void setUpState(Texture texture);

private:
    void onPointer(const TouchEvent& event);

    Texture _restState;
    Texture _overState;
    bool _boingEffect;
    double _boingValue;
    Binding _watchingParent;
};

} // namespace vuzido
