/*
 * Covers the screen in white and shows a picture whose bar is stretched by its horizontal scale,
 * from 0 for nothing to 1 for full.
 */
#include "game/screens/common/ZGLoader.h"

#include "game/shell/Atlas.h"
#include "game/shell/BuiltIn.h"
#include "platform/runtime/Tween.h"

namespace vuzido {

namespace {

constexpr Point BAR_PLACE{2, 465};
constexpr double GROW_SECONDS = 0.2;

} // namespace

void ZGLoader::updatePourcent(double pourcent) {
    // Compares with the length drawn at this moment: once the bar stands at 0.4, a report of 30 is
    // ignored.
    if (const double length = pourcent / 100; length > _bar->scaleX) {
        tween(*_bar, GROW_SECONDS).to(_bar->scaleX, length);
    }
}

void ZGLoader::construct() {
    AppPop::construct();
    Layout::veil(*_flatContent, WHITE, 1);
    _flattenAssets();

    const auto picture = content->add<Sprite>();
    picture->add<Image>(BuiltIn::texture(Embed::LOADER_BG));
    _bar = picture->add<Image>(BuiltIn::texture(Embed::LOADER_BAR));
    _bar->setPosition(BAR_PLACE);
    _bar->scaleX = 0;
    Scale::basedOnHeight(*picture, 1, false);
    Layout::align(*picture, Anchor::CENTER, ST::screen());

    // Connected last, because the handler uses `_bar`.
    Atlas::signals().progressed.connect(*this, [this](double pourcent) { updatePourcent(pourcent); });
}

} // namespace vuzido
