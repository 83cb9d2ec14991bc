/// The card with a slot for each level of a list, and "lvl+" after the last.
#pragma once

#include "admin/editor/SlotLevel.h"
#include "game/data/LevelsDocument.h"
#include "platform/display/controls/ScrollContainer.h"

namespace vuzido::admin {

class LevelList final : public Sprite {
public:
    explicit LevelList(const Rect& frame);

    /// Without a list there are no slots at all.
    void show(const std::vector<LevelRecord>* levels);
    /// Marks that level's slot, and brings it into view.
    void select(int index);

    Signal<int> levelClicked;
    Signal<> addClicked;

private:
    void addSlot(const LevelRecord& level, int id, Callback onClick);

    Ref<ScrollContainer> _window;
    std::vector<Ref<SlotLevel>> _slots;
};

} // namespace vuzido::admin
