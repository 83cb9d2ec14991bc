/*
 * Keeps a layout as one flat run of codes, row after row, and draws a sprite for each cell that is
 * on the board. Touches on the sheet go to paintAt, which changes one code, redraws that cell
 * alone and emits painted. Loading a text, clearing and adding rows go through build instead,
 * which redraws the whole sheet and emits nothing. The codes always fill whole rows, and the
 * sprite list runs parallel to them, so both must change together.
 */
#include "admin/editor/LayoutGrid.h"

#include "admin/editor/ConstantesEditor.h"
#include "admin/widgets/SpriteUtils.h"
#include "admin/widgets/Theme.h"
#include "game/data/Config.h"
#include "platform/runtime/Strings.h"

#include <cmath>
#include <fmt/core.h>

namespace vuzido::admin {

namespace {

using ConstantesEditor::CELL_SIZE;

constexpr int COLUMNS = Config::GRID_COLS;
constexpr int DEFAULT_ROWS = 20;
constexpr int STARTING_ROWS = 12;
constexpr int ADDED_ROWS = 2;
constexpr char32_t EMPTY = BubbleType::EMPTY;

constexpr Rgb BOARD = 0x14264A;
constexpr Rgb START_LINE = 0xFF4545;
constexpr ShapeStyle CELL{.fill = Color::of(0xCCCCCC, 0.1), .line = Color::of(0x4FD08A, 0.3), .lineWidth = 1};
constexpr double INSET = 18;
constexpr double BRUSH_SCALE = 0.65;

Rect cellFrame(int row, int column) {
    // Odd rows shift left by half a cell: in row 1, column 0 starts at minus half a cell and
    // column 1 at plus half.
    return {CELL_SIZE * column - (row % 2 == 1 ? CELL_SIZE / 2 : 0), CELL_SIZE * row, CELL_SIZE, CELL_SIZE};
}

/// An odd row's first cell is no part of the board, though it has its place in the layout.
bool isShown(int row, int column) {
    return column >= row % 2 && column < COLUMNS;
}

} // namespace

LayoutGrid::LayoutGrid(const Rect& frame) {
    const auto card = Theme::addCard(*this, frame, BOARD);
    _heading = Theme::addHeading(*card, "", WHITE);
    _heading->x = INSET;

    const double brushSize = CELL_SIZE * BRUSH_SCALE;
    _brushPicture = card->add<Sprite>();
    _brushPicture->setScale(BRUSH_SCALE);
    _brushPicture->setPosition(frame.width - INSET - brushSize, (Theme::HEADING_HEIGHT - brushSize) / 2);
    _brushName = Theme::addLabel(*card, {0, 0, frame.width - INSET, Theme::HEADING_HEIGHT}, "",
                                 Theme::format(Theme::FONT_SIZE, Theme::GROUND, HAlign::Right));

    _window = card->add<ScrollContainer>(frame.width - INSET - 5, frame.height - Theme::HEADING_HEIGHT - Theme::MARGIN,
                                         Theme::SCROLL_BAR);
    _window->setPosition(INSET, Theme::HEADING_HEIGHT);

    Sprite& sheet = _window->content();
    sheet.name = "cells";
    sheet.useHandCursor = true;
    sheet.onTouch(*this, [this, &sheet](const TouchEvent& event) {
        // Here a drag paints. The wheel and the bar scroll.
        event.stopPropagation();
        const bool pressed = event.touch.phase == TouchPhase::Began || event.touch.phase == TouchPhase::Moved;
        // A drag may run on beyond the window; without this check it could paint rows that are
        // scrolled out of sight.
        if (pressed && _window->globalBounds().contains(event.touch.global))
            paintAt(event.touch.locationIn(sheet));
    });

    setBrush(EmbedEditor::EMPTY);
    setLayout("");
}

std::string LayoutGrid::layout() const {
    // Includes the hidden first cell of odd rows, so a code loaded there is written back
    // unchanged.
    return encodeUtf8(_codes);
}

void LayoutGrid::setLayout(std::string_view text) {
    _codes = decodeUtf8(text);
    // Rounds up to whole rows: with ten columns, 25 codes give 3 rows, and resize fills the last 5
    // cells with EMPTY.
    const std::size_t wholeRows = _codes.size() < COLUMNS ? DEFAULT_ROWS : (_codes.size() + COLUMNS - 1) / COLUMNS;
    _codes.resize(wholeRows * COLUMNS, EMPTY);
    build();
    _window->scrollTo(rows() * CELL_SIZE);
}

void LayoutGrid::clear() {
    setLayout(std::string(_codes.size(), BubbleType::EMPTY));
}

void LayoutGrid::addRows() {
    _codes.insert(0, ADDED_ROWS * COLUMNS, EMPTY);
    build();
    _window->scrollTo(0);
}

void LayoutGrid::setBrush(const EmbedEditor::Bubble& bubble) {
    // Going through unsigned char keeps a negative char from widening into a huge code.
    _brush = static_cast<unsigned char>(bubble.code);
    EmbedEditor::buildBubble(*_brushPicture, _brush);
    _brushName->setText(fmt::format("Brush : {} ({})", bubble.name, bubble.code));
    // The label is right-aligned over the card, so it moves left by the picture's width to end
    // before it. The picture must be built first for that width to be right.
    _brushName->x = _brush == EMPTY ? 0 : -_brushPicture->width() - Theme::MARGIN / 2;
}

int LayoutGrid::rows() const {
    return static_cast<int>(_codes.size()) / COLUMNS;
}

void LayoutGrid::build() {
    _heading->setText(fmt::format("{} {}", rows(), rows() == 1 ? "row" : "rows"));
    Sprite& sheet = _window->content();
    SpriteUtils::clear(sheet);
    // Hidden cells keep a null entry, so that an index means the same cell here and in the codes.
    _cells.assign(_codes.size(), nullptr);

    const auto ground = sheet.add<Shape>();
    for (int index = 0; index < std::ssize(_codes); ++index) {
        const auto [row, column] = std::pair(index / COLUMNS, index % COLUMNS);
        if (!isShown(row, column))
            continue;
        ground->drawRoundRect(cellFrame(row, column).inflated(-1.5), 6, CELL);
        _cells[index] = sheet.add<Sprite>();
        _cells[index]->setPosition(cellFrame(row, column).topLeft());
        _cells[index]->touchable = false;
        EmbedEditor::buildBubble(*_cells[index], _codes[index]);
    }
    if (rows() >= STARTING_ROWS) {
        // With 20 rows the line lies 8 cells down, leaving 12 below it. With exactly 12 it would
        // lie at 0, where half its width would be cut off, hence the minimum of 1.
        const double y = std::max(CELL_SIZE * (rows() - STARTING_ROWS), 1.0);
        sheet.add<Shape>()->drawLine({0, y}, {CELL_SIZE * COLUMNS, y}, Color::of(START_LINE), 2);
    }
}

void LayoutGrid::paintAt(Point point) {
    const int row = toInt(std::floor(point.y / CELL_SIZE));
    // Subtracting the row's own offset undoes the shift: in row 1, a point 0.75 cells from the
    // left gives 1.25, so column 1.
    const int column = toInt(std::floor((point.x - cellFrame(row, 0).x) / CELL_SIZE));
    if (row < 0 || row >= rows() || !isShown(row, column))
        return;
    const int index = row * COLUMNS + column;
    // A drag reports the same cell many times; only a real change redraws it and emits.
    if (std::exchange(_codes[index], _brush) != _brush) {
        EmbedEditor::buildBubble(*_cells[index], _brush);
        painted.emit();
    }
}

} // namespace vuzido::admin
