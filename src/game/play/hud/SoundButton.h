/// The mute toggle, unscaled. Its picture shows the stored setting.
#pragma once

#include "platform/display/Button.h"

namespace vuzido {

class SoundButton final : public Button {
public:
    SoundButton();

private:
    void toggle();
};

} // namespace vuzido
