/*
 * Draws one swatch as layers: a rounded cell, a struck-through ring if the entry is the empty
 * bubble, and the bubble's own picture on top.
 */
#include "admin/editor/SlotBubble.h"

#include "admin/editor/ConstantesEditor.h"
#include "admin/editor/EmbedEditor.h"
#include "admin/widgets/Theme.h"

namespace vuzido::admin {

SlotBubble::SlotBubble(std::size_t index) : color(index) {
    const EmbedEditor::Bubble& bubble = EmbedEditor::PALETTE.at(index);
    name = bubble.name;

    const Rect cell{0, 0, ConstantesEditor::CELL_SIZE, ConstantesEditor::CELL_SIZE};
    const auto ground = add<Shape>();
    ground->drawRoundRect(cell, 6, {.fill = Color::of(Theme::FIELD)});
    if (bubble.code == BubbleType::EMPTY) {
        // The ring's radius is the length of this vector, about 14.1, so the stroke from one side
        // of the centre to the other ends on the ring.
        const Point slant{10, -10};
        ground->drawCircle(cell.center(), slant.length(), {.line = Color::of(Theme::BORDER), .lineWidth = 2});
        ground->drawLine(cell.center() - slant, cell.center() + slant, Color::of(Theme::BORDER), 2);
    }
    EmbedEditor::buildBubble(*add<Sprite>(), bubble.code);
}

} // namespace vuzido::admin
