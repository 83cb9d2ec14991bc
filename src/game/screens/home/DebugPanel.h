/// The title screen's development aids, down its left edge: one for each switch of `Debug` that is on.
/// In a release it is empty.
#pragma once

#include "platform/display/Button.h"

namespace vuzido {

class DebugPanel final : public Sprite {
public:
    DebugPanel();

    static Ref<Button> createButton(std::string_view label);

private:
    void addButton(std::string_view label, Callback action);
    void addClock();
};

} // namespace vuzido
