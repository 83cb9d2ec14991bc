/*
 * Lays a gold row over the grey one and clips it to the stars lit so far. light() sets that clip;
 * the constructor shows the result at once, while reveal() steps through it on a timer.
 */
#include "game/screens/common/StarRow.h"

#include "game/data/Constantes.h"
#include "game/shell/Atlas.h"
#include "game/shell/BuiltIn.h"
#include "platform/display/Image.h"
#include "platform/runtime/Clock.h"

namespace vuzido {
namespace {

constexpr double REVEAL_MS = 500;
constexpr double BURST_SECONDS = 0.1;

} // namespace

StarRow::StarRow(int stars, double width) : _stars(stars) {
    touchable = false;
    _row = add<Image>(Atlas::getTexture("Stars-grey"))->bounds();
    _gold = add<Sprite>();
    _gold->add<Image>(Atlas::getTexture("Stars"));
    light(stars);
    // The lower bound of 1 avoids a division by zero for an empty picture.
    setScale(width / std::max(_row.width, 1.0));
}

void StarRow::reveal() {
    light(0);
    _interval = setInterval(*this, REVEAL_MS, [this] { revealNext(); });
}

void StarRow::light(int count) {
    _currentStar = count;
    // With a row 300 wide and three stars, a count of 2 shows the left 200.
    _gold->clipRect = Rect{0, 0, _row.width * count / Constantes::MAX_STARS, _row.height};
}

void StarRow::revealNext() {
    // For two stars, the ticks at 500 and 1000 ms light them and the one at 1500 ms stops the
    // timer.
    if (_currentStar >= _stars) {
        _interval.cancel();
        return;
    }
    const double starWidth = _row.width / Constantes::MAX_STARS;
    light(_currentStar + 1);

    const auto sparks = addChild(BuiltIn::particles(Embed::P_RESULT_STARS_PEX, Embed::P_RESULT_STARS_TEX));
    // The clip now ends at the new star's right edge, so half a star back is its middle; light()
    // must come first.
    sparks->setPosition(_gold->clipRect->width - starWidth / 2, _row.height / 2);
    sparks->start(BURST_SECONDS);
}

} // namespace vuzido
