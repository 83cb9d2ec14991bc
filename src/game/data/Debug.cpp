/*
 * Sets the shared development switches in bulk and logs facts about the running program. `reset`
 * builds on `init`: it first clears the switches, then raises the few that start out on.
 */
#include "game/data/Debug.h"

#include "game/data/Config.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

#include <initializer_list>

namespace vuzido {

void Debug::init(bool distribution) {
    // With false nothing is touched, so switches keep whatever value they have at that moment.
    if (!distribution)
        return;
    for (bool* flag : {&SCENE_LOGGER, &SHOW_PROFILE, &DISTANT_XML, &DEBUG_TEXTS, &GRAPHIC_DEBUG, &UNLOCK_ALL_WORLDS,
                       &UNLOCK_ALL_LEVELS, &UNLOCK_ALL_BTN, &INVENTORY, &CLOCK, &CHECK_MEMORY_LEAK, &CONFIGURE_SCENE,
                       &LIGHNING_BUBBLE_CHEATER, &TEST_MATCHING_PRIZE, &TEST_UPGRADE_BUBBLE, &TEST_PRIZES})
        *flag = false;
}

void Debug::reset() {
    // Passing true forces the clearing, so switches turned on since start-up do not survive a
    // reset.
    init(true);
    SHOW_PROFILE = UNLOCK_ALL_BTN = CHECK_MEMORY_LEAK = TEST_PRIZES = true;
}

void Debug::logSystem() {
    const DeviceFacts& facts = host().device().facts();
    // The platform is told from the manufacturer text alone; anything naming neither system is
    // logged as a desktop.
    const bool phone = contains(facts.manufacturer, "iOS") || contains(facts.manufacturer, "Android");
    log("isDesktop : {}", !phone);
    log("platform : {}", facts.system);
    log("isInstalled : {}", facts.installed);
    log("isActive : {}", Runtime::current().running());
    log("version : {}", Config::WEB_VERSION);
    // No OpenGL ES 3 context insists that a target be cleared before it is drawn on.
    log("supportsRelaxedTargetClearRequirement : true");
}

} // namespace vuzido
