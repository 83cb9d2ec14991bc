/*
 * Lays out one slot per level, four to a row, followed by a slot that adds a level. Clicks leave
 * as signals, with the level's index in the list, and select uses that same index to mark a slot
 * and scroll to it.
 */
#include "admin/editor/LevelList.h"

#include "admin/editor/ConstantesEditor.h"
#include "admin/widgets/SpriteUtils.h"
#include "admin/widgets/Theme.h"

namespace vuzido::admin {

namespace {

using namespace ConstantesEditor;

constexpr int COLUMNS = 4;
constexpr double PITCH = CELL_SIZE + 3;

} // namespace

LevelList::LevelList(const Rect& frame) {
    const auto card = Theme::addCard(*this, frame);
    Theme::addHeading(*card, "Levels");
    _window = card->add<ScrollContainer>(frame.width - Theme::MARGIN - 2,
                                         frame.height - Theme::HEADING_HEIGHT - Theme::MARGIN, Theme::SCROLL_BAR);
    _window->setPosition(Theme::MARGIN, Theme::HEADING_HEIGHT);
}

void LevelList::show(const std::vector<LevelRecord>* levels) {
    _slots.clear();
    SpriteUtils::clear(_window->content());
    // Null leaves the card bare, while an empty list still gets the slot for adding.
    if (!levels)
        return;
    for (int index = 0; index < std::ssize(*levels); ++index)
        addSlot((*levels)[index], index, [this, index] { levelClicked.emit(index); });
    addSlot({}, NO_LEVEL, [this] { addClicked.emit(); });
}

void LevelList::select(int index) {
    for (const auto& slot : _slots) {
        // The adding slot carries NO_LEVEL as its id, so without the first test selecting nothing
        // would mark it.
        const bool selected = index != NO_LEVEL && slot->lvlVo.id == index;
        slot->setSelected(selected);
        if (selected)
            _window->reveal(*slot);
    }
}

void LevelList::addSlot(const LevelRecord& level, int id, Callback onClick) {
    LevelVO shown = level.toLevelVO();
    shown.id = id;
    // Taken before the slot is appended: with 5 slots present, the next goes to column 1 of row 1.
    const auto place = std::div(static_cast<int>(_slots.size()), COLUMNS);
    const auto slot = _slots.emplace_back(_window->content().add<SlotLevel>(std::move(shown)));
    slot->setPosition(place.rem * PITCH, place.quot * PITCH);
    SpriteUtils::onClick(*slot, *this, std::move(onClick));
}

} // namespace vuzido::admin
