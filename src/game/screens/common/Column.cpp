/*
 * Keeps a running height, `_y`, that starts at the top of the area. text(), name() and picture()
 * all end in put(), which sets the piece at next() and moves `_y` below it; returning the column
 * lets calls be chained.
 */
#include "game/screens/common/Column.h"

#include "game/data/Colors.h"
#include "game/shell/TextUtils.h"
#include "platform/display/text/OutsideName.h"
#include "platform/runtime/Strings.h"

namespace vuzido {
namespace {

constexpr double LINE_HEIGHT = 1.2;
constexpr double SIDE_MARGIN = 20;

} // namespace

Column& Column::gap(double height) {
    _y += asw(height);
    return *this;
}

Column& Column::text(std::string_view text, double size, Rgb color, TextFilters filters) {
    const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
    // Two lines of size 40 get 2 * 40 * 1.2 = 96 units of height.
    const Rect frame{0, 0, _area.width - 2 * asw(SIDE_MARGIN), lines * asw(size) * LINE_HEIGHT};
    return put(*Layout::text(_parent, frame, text, TextUtils::format(asw(size), color, std::move(filters))));
}

Column& Column::name(std::string_view name, double size) {
    return text(toUpper(outsideName(name)), size, Colors::DARK_BLUE);
}

Column& Column::picture(std::string_view name, double multiplier) {
    return put(*Layout::picture(_parent, name, multiplier));
}

Column& Column::put(DisplayObject& object) {
    Layout::place(object, Anchor::TOP, next());
    // The height is read once, so resizing a piece later does not move those below it.
    _y += object.height();
    return *this;
}

} // namespace vuzido
