/*
 * Draws the square for one level, or for adding one, and repaints it as the selection changes. The
 * id in the level it holds picks between the two looks, once for the label and again at each
 * repaint.
 */
#include "admin/editor/SlotLevel.h"

#include "admin/editor/ConstantesEditor.h"
#include "admin/widgets/Theme.h"
#include "platform/logger/Log.h"

namespace vuzido::admin {

namespace {

using namespace ConstantesEditor;

constexpr Rect CELL{0, 0, CELL_SIZE, CELL_SIZE};

} // namespace

SlotLevel::SlotLevel(LevelVO level) : lvlVo(std::move(level)), _ground(add<Shape>()) {
    // `level` has been moved from by now, so the body reads `lvlVo`.
    log("slotLevel : {}", lvlVo.id);
    TextFormat style = Theme::boldFormat(Theme::FONT_SIZE, Theme::INK, HAlign::Center);
    style.wordWrap = false;
    _label = Theme::addLabel(*this, CELL.inflated(-3),
                             lvlVo.id == NO_LEVEL ? "lvl+" : fmt::format("lvl {}", lvlVo.id + 1), style);
    // Gives the ground its first drawing. It also colours the label, which must exist by then.
    setSelected(false);
}

void SlotLevel::setSelected(bool selected) {
    const bool adds = lvlVo.id == NO_LEVEL;
    _ground->clear();
    // Drawn half a line width inside the cell, so the border does not stick out.
    _ground->drawRoundRect(CELL.inflated(-0.5), 6,
                           {.fill = Color::of(selected ? Theme::BLUE : Theme::FIELD),
                            .line = Color::of(selected ? Theme::BLUE
                                              : adds   ? Theme::ORANGE
                                                       : Theme::BORDER),
                            .lineWidth = 1});
    _label->restyle().color = selected ? WHITE : adds ? Theme::ORANGE : Theme::INK;
}

} // namespace vuzido::admin
