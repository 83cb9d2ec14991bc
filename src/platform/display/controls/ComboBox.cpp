/*
 * Shows the chosen label in a box and, on a touch, builds a list of rows in a layer on top of the
 * stage. That layer exists only while the list is open, and `_dropDown` is what tells the two
 * states apart. A touched row closes the list, updates the selection and then sends CHANGE. Since
 * the layer hangs on the stage and not on this object, each way of leaving or changing the list
 * has to close it.
 */
#include "platform/display/controls/ComboBox.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/controls/ScrollContainer.h"

namespace vuzido {

namespace {

constexpr ShapeStyle BOX{.fill = Color::of(WHITE), .line = Color::of(0x8A97A8), .lineWidth = 1};
constexpr Rgb SELECTED_ROW = 0xCFE4FF;
constexpr Rgb HOVERED_ROW = 0xE8F1FC;
constexpr double CORNER = 4;
constexpr double PADDING = 6;
constexpr double ARROW = 4;
constexpr double MIN_LIST_WIDTH = 130;
constexpr double MAX_ROWS = 16;
constexpr double ALPHA_WHEN_DISABLED = 0.55;

} // namespace

ComboBox::ComboBox(double width, double height, TextFormat format) : _size{width, height} {
    const auto box = add<Shape>();
    // Half of the line falls outside the path it follows, so the path is drawn in by half a line
    // to stay within the given size.
    box->drawRoundRect(Rect{0, 0, width, height}.inflated(-BOX.lineWidth / 2), CORNER, BOX);
    // The lower point of the arrow. A box of 100 by 20 has it at 90, 12 and the upper corners at
    // 86, 8 and 94, 8, which centres the arrow on the height.
    const Point tip{width - PADDING - ARROW, (height + ARROW) / 2};
    box->drawPolygon({tip, tip + Point{-ARROW, -ARROW}, tip + Point{ARROW, -ARROW}}, {.fill = Color::of(format.color)});

    format.hAlign = HAlign::Left;
    format.wordWrap = false;
    format.shrinkToFit = true;
    _label = add<TextField>(width - 3 * PADDING - 2 * ARROW, height, "", std::move(format));
    _label->x = PADDING;

    useHandCursor = true;
    onTouch(*this, [this](const TouchEvent& event) {
        // A finger that slides off the box before lifting does not open the list.
        if (event.getTouch(*this, TouchPhase::Ended) && globalBounds().contains(event.touch.global)) {
            open();
        }
    });
    addEventListener(Event::REMOVED_FROM_STAGE, *this, [this] { close(); });
}

void ComboBox::setItems(std::vector<Item> items) {
    // The rows of an open list hold indexes into the old items, so it closes before those go.
    close();
    _items = std::move(items);
    clearSelection();
    // Ignored for an empty list, which therefore stays at -1 with no label.
    setSelectedIndex(0);
}

void ComboBox::setSelectedIndex(int index) {
    if (index >= 0 && index < std::ssize(_items)) {
        _selected = index;
        _label->setText(_items[static_cast<std::size_t>(index)].label);
    }
}

int ComboBox::selectedValue() const {
    return _selected < 0 ? 0 : _items[static_cast<std::size_t>(_selected)].value;
}

void ComboBox::setSelectedValue(int value) {
    // The first of several items with the same value wins. If there is none, the index comes out
    // as the number of items, which setSelectedIndex() ignores.
    const auto item =
        std::find_if(_items.begin(), _items.end(), [value](const Item& one) { return one.value == value; });
    setSelectedIndex(static_cast<int>(item - _items.begin()));
}

void ComboBox::clearSelection() {
    _selected = -1;
    _label->setText("");
}

void ComboBox::setEnabled(bool enabled) {
    touchable = enabled;
    alpha = enabled ? 1 : ALPHA_WHEN_DISABLED;
}

void ComboBox::dispose() {
    close();
    Sprite::dispose();
}

void ComboBox::retire() {
    close();
    Sprite::retire();
}

void ComboBox::open() {
    if (_items.empty() || _dropDown) {
        return;
    }
    Stage& stage = Stage::getInstance();
    _dropDown = stage.add<Sprite>();
    // A transparent sheet over the whole stage, below the panel: a touch beside the list ends here
    // and closes it.
    _dropDown->add<Quad>(stage.stageWidth(), stage.stageHeight(), WHITE, 0)->onTouchEnded(*this, [this] { close(); });

    const Point size{std::max(_size.x, MIN_LIST_WIDTH), std::min<double>(_items.size(), MAX_ROWS) * _size.y};
    const auto panel = _dropDown->add<Sprite>();
    panel->add<Shape>()->drawRoundRect(Rect{0, 0, size.x, size.y}.inflated(1.5), CORNER, BOX);
    const auto list = panel->add<ScrollContainer>(size.x, size.y, ScrollBarStyle{.width = 6});
    for (int index = 0; index < std::ssize(_items); ++index) {
        list->content().addChild(makeRow(index, size.x))->y = index * _size.y;
    }
    // Puts the middle of the selected row in the middle of the window. With rows of 20, a window
    // of 320 and row 20 selected, that is 410 - 160 = 250. The scroll bar clamps what lies beyond
    // either end, as when nothing is selected.
    list->scrollTo((_selected + 0.5) * _size.y - size.y / 2);

    const Rect closed = globalBounds();
    // The panel is on the stage, outside any scaling of this box's parents, so it takes the box's
    // scale as it shows on screen.
    panel->setScale(closed.height / _size.y);
    panel->x = std::min(closed.x, stage.stageWidth() - panel->width());
    const bool fitsBelow = closed.bottom() + panel->height() <= stage.stageHeight();
    // Without room below, the list goes above the box, but not past the top of the stage.
    panel->y = fitsBelow ? closed.bottom() + 2 : std::max(closed.y - panel->height(), 0.0);
}

void ComboBox::close() {
    // The member is emptied before the layer is removed, so a second close() that comes during the
    // removal finds nothing to do.
    if (const auto dropDown = std::exchange(_dropDown, nullptr)) {
        dropDown->removeFromParent(true);
    }
}

Ref<Sprite> ComboBox::makeRow(int index, double width) {
    auto row = make<Sprite>();
    const Rgb resting = index == _selected ? SELECTED_ROW : WHITE;
    const auto ground = row->add<Quad>(width, _size.y, resting);
    const auto label = row->add<TextField>(width - 2 * PADDING, _size.y, _items[static_cast<std::size_t>(index)].label,
                                           _label->format());
    label->x = PADDING;
    label->touchable = false;

    row->useHandCursor = true;
    row->onTouch(*this, [ground, resting](const TouchEvent& event) {
        ground->color = event.getTouch(*ground, TouchPhase::Hover) ? HOVERED_ROW : resting;
    });
    row->onTouchEnded(*this, [this, index] { choose(index); });
    return row;
}

void ComboBox::choose(int index) {
    // Closing comes first, so that CHANGE listeners find the list shut and may replace the items
    // or open another.
    close();
    if (index != _selected) {
        setSelectedIndex(index);
        dispatchEvent(Event::CHANGE);
    }
}

} // namespace vuzido
