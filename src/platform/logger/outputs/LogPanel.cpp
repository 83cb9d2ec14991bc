/*
 * Stacks log rows downwards in a clipped body and scrolls them with a thumb. New rows, the wheel
 * and dragging all end in moveThumb(), which alone turns the thumb's place into a scroll offset
 * and decides which rows are visible. `_rowsHeight` is both the place of the next row and the
 * height of the whole list.
 */
#include "platform/logger/outputs/LogPanel.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/logger/LogText.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace vuzido {

namespace {

constexpr double WIDTH = 400;
constexpr double HEADER_HEIGHT = 20;
constexpr double BODY_HEIGHT = 300;
constexpr double THUMB_SIZE = 20;
// The thumb's top edge runs from 0 to 280.
constexpr double THUMB_TRAVEL = BODY_HEIGHT - THUMB_SIZE;
constexpr double ROW_WIDTH = WIDTH - THUMB_SIZE;
constexpr double CLASS_STRIP_HEIGHT = 15;
constexpr double MESSAGE_ALPHA = 0.7;
constexpr double WHEEL_STEP = 2;
constexpr double DOUBLE_CLICK_MS = 400;

struct RowColors {
    Rgb background;
    Rgb text;
};

constexpr ByLevel<RowColors> COLORS{{{{0x444444, 0xC9C9C9},
                                      {0x444444, 0xC9C9C9},
                                      {0x005162, 0x9BEEFF},
                                      {0xCECE00, 0x282800},
                                      {0xE87400, 0x371C00},
                                      {0x800000, 0xFFFFFF}}}};

TextFormat plainText(double size, Rgb color, bool bold = false) {
    return {.size = size, .color = color, .bold = bold, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
}

/// A text on a white-edged background, as high as the text unless told otherwise.
Ref<Sprite> makeCell(std::string_view text, double size, RowColors colors, std::optional<double> height = {}) {
    auto cell = make<Sprite>();
    // Added before the text so that it lies behind it, but drawn last, because the field's height
    // may depend on the text.
    const auto background = cell->add<Shape>();
    const auto field = cell->add<TextField>(ROW_WIDTH, height.value_or(0), text, plainText(size, colors.text));
    field->setAutoSize(height ? AutoSize::None : AutoSize::Vertical);
    background->drawRect(field->bounds().inflated(-0.5), {Color::of(colors.background), Color::of(WHITE), 1});
    return cell;
}

} // namespace

LogPanel::LogPanel() {
    buildHeader();
    buildBody();
    // Listens on the stage, so the wheel scrolls the panel wherever the pointer is. While the
    // panel has no parent, the wheel is ignored.
    Stage::getInstance().addEventListener<WheelEvent>(WheelEvent::WHEEL, *this, [this](const WheelEvent& wheel) {
        if (parent()) {
            moveThumb(_thumb->y + WHEEL_STEP * wheel.lines);
        }
    });
}

void LogPanel::buildHeader() {
    const auto header = add<Sprite>();
    header->add<Quad>(WIDTH, HEADER_HEIGHT, 0x444444);
    header->add<Quad>(14, 14, 0x333333)->setPosition(3, 3);
    _title = header->add<TextField>(0, 18, "tessaro logger", plainText(11, WHITE, true));
    _title->setAutoSize(AutoSize::Horizontal);
    _title->setPosition(20, 2);
    header->useHandCursor = true;
    header->onTouch(*this, [this](const TouchEvent& event) { followHeader(event.touch); });
}

void LogPanel::buildBody() {
    _body = add<Sprite>();
    _body->y = HEADER_HEIGHT;
    // Cuts off the rows that scrolling moves above or below the body.
    _body->clipRect = Rect{0, 0, WIDTH, BODY_HEIGHT};
    _body->add<Quad>(WIDTH, BODY_HEIGHT, BLACK, 0.5);
    _rows = _body->add<Sprite>();
    _rows->touchable = false;
    _body->add<Quad>(THUMB_SIZE, BODY_HEIGHT, 0xC0C0C0)->x = ROW_WIDTH;
    _thumb = _body->add<Quad>(THUMB_SIZE, THUMB_SIZE, 0x353535);
    _thumb->x = ROW_WIDTH;
    _thumb->visible = false;
    _thumb->useHandCursor = true;
    _thumb->onTouch(*this, [this](const TouchEvent& event) { followThumb(event.touch); });
}

void LogPanel::addRow(LogLevel level, std::string_view text, std::string_view className) {
    const auto row = _rows->add<Sprite>();
    row->y = _rowsHeight;
    if (!className.empty()) {
        row->addChild(makeCell(className, 10, {0x333333, WHITE}, CLASS_STRIP_HEIGHT));
    }
    const auto message = row->addChild(makeCell(replaceAll(text, "\r\n", "\n"), 12, COLORS[level]));
    message->y = className.empty() ? 0 : CLASS_STRIP_HEIGHT;
    message->alpha = MESSAGE_ALPHA;
    // Measured only now, when both cells are in place, since the message may run over several
    // lines.
    _rowsHeight += row->height();

    _thumb->visible = _rowsHeight > BODY_HEIGHT;
    // Hidden until moveThumb() finds it in view. During a drag the jump to the end is left out, so
    // the reader keeps the place and the row waits for the next move.
    row->visible = false;
    if (!_draggingThumb) {
        moveThumb(THUMB_TRAVEL);
    }
}

void LogPanel::followHeader(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _grip = touch.locationIn(*this);
        const double now = gameTime();
        // Stores this press and compares it with the one before. Presses at 0 and 300 ms make a
        // double click.
        if (const auto previous = std::exchange(_lastPressMs, now); previous && now - *previous < DOUBLE_CLICK_MS) {
            setOpened(!opened());
            // Forgets the pair, so a third quick press starts a new one instead of folding the
            // panel back.
            _lastPressMs.reset();
        }
    } else if (touch.phase == TouchPhase::Moved && parent()) {
        // The grip was taken in the panel's own coordinates; subtracting it keeps the grabbed
        // point under the pointer.
        setPosition(touch.locationIn(*parent()) - _grip);
    }
}

void LogPanel::followThumb(const Touch& touch) {
    _draggingThumb = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (touch.phase == TouchPhase::Began) {
        _grip = touch.locationIn(*_thumb);
    } else if (touch.phase == TouchPhase::Moved) {
        // Measured in the body, which stands still while the thumb moves.
        moveThumb(touch.locationIn(*_body).y - _grip.y);
    }
}

void LogPanel::moveThumb(double top) {
    _thumb->y = std::clamp(top, 0.0, THUMB_TRAVEL);
    // With rows 1000 high and the thumb at 140, the offset is 700 * 140 / 280 = 350. Rows that fit
    // the body give 0.
    const double scrolled = std::max(0.0, _rowsHeight - BODY_HEIGHT) * _thumb->y / THUMB_TRAVEL;
    _rows->y = -scrolled;

    // A long log costs no more to draw than a short one.
    double bottom = _rowsHeight;
    // Walks from the newest row up. Rows touch, so the top of one is the bottom of the row before
    // it, and no height has to be measured. At offset 350, the rows that overlap 350 to 650 are
    // shown.
    for (auto row = _rows->children().rbegin(); row != _rows->children().rend(); bottom = (*row++)->y) {
        (*row)->visible = bottom > scrolled && (*row)->y < scrolled + BODY_HEIGHT;
    }
}

} // namespace vuzido
