/*
 * Shows progress by laying a full bar over an empty one and widening the full bar's clip rectangle
 * as the percentage grows.
 */
#include "game/screens/map/LevelMeter.h"

#include "game/screens/common/Menu.h"
#include "game/shell/Atlas.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr double TEXT_SIZE = 11, FILL_SECONDS = 1;

} // namespace

LevelMeter::LevelMeter() {
    const Rect frame = add<Image>(Atlas::getMenuTexture("map/Empty_Bar"))->bounds();

    _filler = add<Sprite>();
    const Rect bar = _filler->add<Image>(Atlas::getMenuTexture("map/Filled_Bar"))->bounds();
    Layout::align(*_filler, Anchor::CENTER, frame);
    // The clip must be set before the first setPourcent, which tweens its width.
    _filler->clipRect = Rect{0, 0, 1, bar.height};
    // The width of one percent: a bar of 180 gives 1.8, so 50 percent uncovers 90.
    _step = bar.width / 100;

    _tfPourcent = Layout::text(*this, frame, "", Menu::outlined(TEXT_SIZE, WHITE, BLACK));
    setPourcent(0);
}

void LevelMeter::setPourcent(int pourcent) {
    _tfPourcent->setText(std::to_string(pourcent) + "% Complete");
    tween(*_filler, FILL_SECONDS).to(_filler->clipRect->width, _step * pourcent);
}

} // namespace vuzido
