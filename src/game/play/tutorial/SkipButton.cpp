/*
 * Builds the tutorial's skip label, white with a dark blue glow; the tap is handled by whoever
 * adds it, as TutorialPopup does.
 */
#include "game/play/tutorial/SkipButton.h"

#include "game/data/Colors.h"
#include "game/data/Config.h"
#include "game/shell/ST.h"
#include "game/shell/Scale.h"
#include "platform/display/text/TextField.h"

namespace vuzido {

SkipButton::SkipButton() {
    useHandCursor = true;
    add<TextField>(270, 45, "SKIP TUTORIAL",
                   TextFormat{.font = Config::JANDAMANATEE_FONT,
                              .size = 30,
                              .color = WHITE,
                              .filters = {GlowFilter{.color = Colors::DARK_BLUE, .blur = 8, .strength = 50}}});
    // Scaled before being placed, because the position is computed from width() and height().
    Scale::basedOnWidth(*this);
    setPosition(ah() - width(), aw() - height());
}

} // namespace vuzido
