/*
 * Builds a cut-scene bubble from a scaled picture and a text field laid over it, then hands the
 * field to a Speech that types it out. `_speech` also marks the bubble as built: it turns a second
 * init() into a mere reset of the opacity, and tells dispose() whether there is typing to end.
 */
#include "game/play/cutscenes/SpeechBubble.h"

#include "game/data/Config.h"
#include "game/play/cutscenes/Speech.h"
#include "game/shell/ST.h"
#include "game/shell/Scale.h"
#include "platform/display/Image.h"

namespace vuzido {
namespace {

constexpr double PICTURE_SCALE = 0.9;
constexpr double TEXT_MARGIN = 22;
constexpr double TEXT_TOP = 10;
constexpr double TEXT_HEIGHT = 72;
constexpr double TEXT_SIZE = 25;
constexpr double TYPING_MS = 8;

} // namespace

void SpeechBubble::init(std::string_view text, const Texture& texture) {
    alpha = 1;
    if (_speech) {
        return;
    }
    const auto picture = add<Image>(texture);
    Scale::basedOnHeight(*picture, PICTURE_SCALE);

    const TextFormat format{.font = Config::SHOWCARDGOTHIC_FONT,
                            .size = ash(TEXT_SIZE),
                            .color = 0xF0FAFF,
                            .shrinkToFit = true,
                            .filters = {GlowFilter{.color = 0x00163C, .blur = ash(4), .strength = 50}}};
    // The field must hold the text already, because Speech takes its message from there. The width
    // is read after the scaling, so the margins fit the picture as shown.
    const auto field = add<TextField>(picture->width() - 2 * ash(TEXT_MARGIN), ash(TEXT_HEIGHT), text, format);
    field->setPosition(ash(TEXT_MARGIN), ash(TEXT_TOP));

    _speech = make<Speech>(field, TYPING_MS);
    _speech->play();
}

void SpeechBubble::dispose() {
    if (_speech) {
        _speech->dispose();
    }
    Sprite::dispose();
}

} // namespace vuzido
