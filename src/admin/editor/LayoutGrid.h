/// The card on which a level's layout is painted: ten cells a row, odd rows set in by half a cell, and a red line
/// above the rows that are on the board when the level starts.
#pragma once

#include "admin/editor/EmbedEditor.h"
#include "platform/display/controls/ScrollContainer.h"
#include "platform/display/text/TextField.h"

namespace vuzido::admin {

class LayoutGrid final : public Sprite {
public:
    explicit LayoutGrid(const Rect& frame);

    /// One code a cell, in whole rows. Any character that the palette lacks is kept, in its cell, until it is painted
    /// over: Save then names it.
    std::string layout() const;
    /// A partial last row is filled up, and a text of less than one row gives twenty. Shows the bottom rows.
    void setLayout(std::string_view text);
    /// Empties every cell, and keeps the rows.
    void clear();
    /// Two empty rows on top, so that odd rows stay odd.
    void addRows();

    void setBrush(const EmbedEditor::Bubble& bubble);

    /// A stroke changed a cell.
    Signal<> painted;

private:
    int rows() const;
    void build();
    void paintAt(Point point);

    std::u32string _codes;
    char32_t _brush = BubbleType::EMPTY;
    Ref<TextField> _heading;
    Ref<TextField> _brushName;
    Ref<Sprite> _brushPicture;
    Ref<ScrollContainer> _window;
    std::vector<Ref<Sprite>> _cells;
};

} // namespace vuzido::admin
