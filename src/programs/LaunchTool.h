/// How the level editor and the back office begin: with the game's fonts, and logging only in a development run.
///
///     runInPage(launchTool<admin::Editor>);
#pragma once

#include "game/shell/BuiltIn.h"
#include "platform/display/Stage.h"
#include "platform/logger/Log.h"
#include "programs/Launch.h"

namespace vuzido {

template <class Tool>
Ref<Owner> launchTool() {
    BuiltIn::registerFonts();
    const auto tool = std::static_pointer_cast<Tool>(launch<Tool>());
    enableLogger(Settings::current().dev);
    return Stage::getInstance().addChild(tool);
}

} // namespace vuzido
