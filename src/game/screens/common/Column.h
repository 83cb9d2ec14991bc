/// Stacks texts and pictures from top to bottom, each centred in the column.
///
///     Column column(*_flatContent, _pop->bounds());
///     column.gap(60).text("Congratulations!", 40).name(User::userVo().fullName, 45);
///
/// The area is in pixels; sizes and gaps are design units.
#pragma once

#include "game/shell/Layout.h"

namespace vuzido {

class Column final {
public:
    /// It starts at the top of `area`, and may run past its bottom.
    Column(Sprite& parent, const Rect& area) : _parent(parent), _area(area), _y(area.y) {}

    /// A negative gap makes the next piece overlap the last.
    Column& gap(double height);
    /// It takes as many lines as it has, and shrinks when one of them is too long.
    Column& text(std::string_view text, double size, Rgb color = BLACK, TextFilters filters = {});
    /// Somebody's name, in dark-blue capitals.
    Column& name(std::string_view name, double size);
    Column& picture(std::string_view name, double multiplier = 1);
    /// Makes room for an object that is already sized, and moves it there.
    Column& put(DisplayObject& object);

    /// The middle of the column, where the next piece will start.
    Point next() const { return {_area.center().x, _y}; }

private:
    Sprite& _parent;
    Rect _area;
    double _y;
};

} // namespace vuzido
