#include "game/shell/Box.h"

#include "game/shell/PopupUtils.h"
#include "game/shell/ST.h"

namespace vuzido::Box {
namespace {

/// Solid enough for black text over a board or a picture.
constexpr double ALPHA = 0.97;
constexpr double CORNER = 64, SIDE_MARGIN = 10;

} // namespace

Ref<Shape> build(Point size, const Look& look) {
    return PopupUtils::build(asw(size.x), asw(size.y), look.fill, look.border, ALPHA, asw(CORNER));
}

Ref<Shape> fitted(Point size, const Look& look) {
    return build({std::min(size.x, ah() / asw() - 2 * SIDE_MARGIN), size.y}, look);
}

} // namespace vuzido::Box
