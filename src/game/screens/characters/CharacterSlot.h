/// One hero's card, unscaled: its picture, and two tabs for its special bubble and its progress.
/// It sends Event::TRIGGERED when the player chooses the hero.
#pragma once

#include "game/data/CharacterVO.h"
#include "platform/display/Sprite.h"

namespace vuzido {

class CharacterSlot final : public Sprite {
public:
    explicit CharacterSlot(int id);

    int id() const { return _id; }

private:
    void addHero(const CharacterVO& hero);
    void addBubbleTab(const CharacterVO& hero);
    void addProgressTab();
    Ref<Sprite> addTab(std::string_view picture);
    void swapTabs();

    int _id;
    Ref<Sprite> _tabLeft;
    Ref<Sprite> _tabRight;
};

} // namespace vuzido
