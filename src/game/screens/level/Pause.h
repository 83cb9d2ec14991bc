/// The box of a paused level: back to the map, retry or resume. Its back function resumes the level.
#pragma once

#include "game/screens/level/LevelPop.h"

namespace vuzido {

class Pause final : public LevelPop {
public:
    Pause();

private:
    void construct() override;
    void goBack();
    static void retry();
    static void resume();
};

} // namespace vuzido
