#include "game/data/Debug.h"

#include <initializer_list>

namespace vuzido {

void Debug::init(bool distribution) {
    if (!distribution)
        return;
    for (bool* flag : {&SCENE_LOGGER, &SHOW_PROFILE, &DISTANT_XML, &DEBUG_TEXTS, &GRAPHIC_DEBUG, &UNLOCK_ALL_WORLDS,
                       &UNLOCK_ALL_LEVELS, &UNLOCK_ALL_BTN, &INVENTORY, &CLOCK, &CHECK_MEMORY_LEAK, &CONFIGURE_SCENE,
                       &LIGHNING_BUBBLE_CHEATER, &TEST_MATCHING_PRIZE, &TEST_UPGRADE_BUBBLE, &TEST_PRIZES})
        *flag = false;
}

void Debug::reset() {
    init(true);
    SHOW_PROFILE = UNLOCK_ALL_BTN = CHECK_MEMORY_LEAK = TEST_PRIZES = true;
}

} // namespace vuzido
