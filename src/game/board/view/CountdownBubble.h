/// The obstacle that loses the level unless it is gone within 50 seconds. It counts the frames in which it is stepped,
/// so it waits while the game does, and stops for good when it leaves the board.
#pragma once

#include "game/board/view/QJXBubble.h"

namespace vuzido {

class TextField;

class CountdownBubble final : public QJXBubble {
public:
    static constexpr std::string_view END_COUNTDOWN = "endCountdown";

    CountdownBubble(std::string id, BubbleRef core);

    void step() override;

private:
    int _secondsLeft = 50;
    int _frames = 0;
    Ref<TextField> _text;
};

} // namespace vuzido
