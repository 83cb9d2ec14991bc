/// The veil that shows that work is under way, with a clip in its middle. Clicks pass through it.
#pragma once

#include "platform/display/Stage.h"

namespace vuzido::admin {

class Busy final : public Sprite {
public:
    /// The first call fixes the size, the clip and the opacity.
    static Busy& getInstance(const Stage& stage, Ref<DisplayObject> clip = nullptr, double opacity = 0.5);
    Busy(const Stage& stage, Ref<DisplayObject> clip, double opacity);

    void show();
    void hide();

private:
    Ref<Sprite> _shader;
    Ref<DisplayObject> _clip;
};

} // namespace vuzido::admin
