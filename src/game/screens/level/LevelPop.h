/// What the popups of a level share: their headers, the hero, and the way out to the map.
#pragma once

#include "game/screens/common/AppPop.h"
#include "game/shell/Box.h"

namespace vuzido {

class Character;
class Column;

class LevelPop : public AppPop {
protected:
    /// A static picture across the top edge of the box.
    Ref<Image> addHeader(std::string_view picture, double multiplier = 1);
    /// The red ribbon as the header, with a picture of words on it.
    void addRibbon(std::string_view words, double multiplier);
    /// The player's character, playing one of its animations.
    Ref<Character> addHero(std::string_view animation, double multiplier);
    /// The wheels of light, between the box and its static art.
    void addLightBehindText(Point center, BurstColor color, Rgb tint = WHITE);
    /// A button in the middle of the box's bottom edge.
    Ref<Button> addBottomButton(std::string_view picture, Callback onTriggered);

    /// A picture of a gem beside "50 Gems", and `tail` in smaller letters after it.
    void addGems(Column& column, std::string_view picture, double multiplier, int gems, std::string_view tail = "");
    /// The referrer's first name, as the giver of a gift.
    static void addGiver(Column& column, double size);

    /// Gives up the level, and with it any tutorial levels still to come. `guided` lets the map, in that case, show its
    /// own coach marks.
    void leaveForMap(bool guided);
};

} // namespace vuzido
